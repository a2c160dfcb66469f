/*
 * Holds Lua values in registry slots and runs native actions inside protected calls. RunProtected
 * calls RunAction through lua_pcall; RunAction stores a C++ exception instead of letting it cross
 * the interpreter, and RunProtected rethrows it once the stack is restored. References share a
 * pointer to the main thread that becomes null when the interpreter closes.
 */
#include "script/reference.h"

#include <exception>

#include "script/binding/conversions.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

constexpr int kDeepestSnapshot = 100;

struct ProtectedCall {
  void (*action)(lua_State*, void*);
  void* context;
  std::exception_ptr failure;
};

int RunAction(lua_State* lua) {
  auto& call = *static_cast<ProtectedCall*>(lua_touserdata(lua, 1));
  // Clears the argument, so the action's first push lands at index 1.
  lua_settop(lua, 0);
  try {
    call.action(lua, call.context);
  } catch (const std::exception&) {
    call.failure = std::current_exception();
  }
  return 0;
}

int AddTraceback(lua_State* lua) {
  // Also gives text for error values that are not strings.
  const char* message = luaL_tolstring(lua, 1, nullptr);
  // An error that has crossed native code on its way here has the fuller one already.
  if (std::string_view(message).find("stack traceback:") == std::string_view::npos)
    luaL_traceback(lua, lua, message, 1);
  return 1;
}

// A table is a list when its keys are exactly 1 to n, which an empty one's are.
Value SnapshotOfTop(lua_State* lua, int depth) {
  const int index = lua_gettop(lua);
  if (lua_isfunction(lua, index)) return Value(CallbackFrom(lua, index));
  if (!lua_istable(lua, index)) return Lua<Value>::Get(lua, index);
  if (depth > kDeepestSnapshot) Fail("a table is nested too deeply, or holds itself");
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);

  const auto length = static_cast<lua_Integer>(lua_rawlen(lua, index));
  bool isList = true;
  lua_Integer count = 0;
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1), ++count) {
    // {10, 20} has length 2 and two keys, so it is a list. {10, x = 1} has length 1 but two keys,
    // so it becomes a map.
    isList &= lua_isinteger(lua, -2) && lua_tointeger(lua, -2) >= 1 && lua_tointeger(lua, -2) <= length;
  }
  if (isList && count == length) {
    ValueList list;
    for (lua_Integer i = 1; i <= length; ++i, lua_pop(lua, 1)) {
      lua_rawgeti(lua, index, i);
      list.push_back(SnapshotOfTop(lua, depth + 1));
    }
    return list;
  }
  ValueMap map;
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    // Keys become text; if two have the same text, the first one met stays.
    map.emplace(Lua<Value>::Get(lua, index + 1).ToString(), SnapshotOfTop(lua, depth + 1));
  }
  return map;
}

}  // namespace

LuaReference::LuaReference(lua_State* lua, int index)
    : mainThread_(LuaState::Of(lua).MainThread()), identity_(lua_topointer(lua, index)) {
  lua_pushvalue(lua, index);
  slot_ = luaL_ref(lua, LUA_REGISTRYINDEX);
  ++LuaState::Of(lua).referenceCount_;
}

LuaReference::~LuaReference() {
  lua_State* lua = *mainThread_;
  // After closing, the registry and its slot are gone, so there is nothing to release.
  if (!lua || !lua_checkstack(lua, 2)) return;
  luaL_unref(lua, LUA_REGISTRYINDEX, slot_);
  --LuaState::Of(lua).referenceCount_;
}

void LuaReference::Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_); }

bool LuaReference::ClosesOver(const void* identity) const {
  // Numbers and other values without a pointer also have a null identity, and would match.
  if (!identity) return false;
  bool found = false;
  Protected(MainThread(), [&](lua_State* lua) {
    Push(lua);
    if (!lua_isfunction(lua, 1)) return;
    for (int upvalue = 1; !found && lua_getupvalue(lua, 1, upvalue); ++upvalue, lua_pop(lua, 1)) {
      found = lua_topointer(lua, -1) == identity;
    }
  });
  return found;
}

lua_State* LuaReference::MainThread() const {
  if (!*mainThread_) Fail("the interpreter is closed");
  return *mainThread_;
}

Value LuaReference::Snapshot() const {
  Value snapshot;
  Protected(MainThread(), [&](lua_State* lua) {
    Push(lua);
    snapshot = SnapshotOfTop(lua, 0);
  });
  return snapshot;
}

void RunProtected(lua_State* lua, void (*action)(lua_State*, void*), void* context) {
  // Room for the handler, the function and its argument.
  if (!lua_checkstack(lua, 3)) throw ScriptError("stack overflow");
  const int top = lua_gettop(lua);
  ProtectedCall call{action, context};
  lua_pushcfunction(lua, AddTraceback);
  lua_pushcfunction(lua, RunAction);
  lua_pushlightuserdata(lua, &call);
  if (lua_pcall(lua, 1, 0, top + 1) != LUA_OK) {
    const char* message = lua_tostring(lua, -1);
    call.failure = std::make_exception_ptr(ScriptError(message ? message : "unknown script error"));
  }
  // Comes before the rethrow, so the caller finds its stack as it was.
  lua_settop(lua, top);
  if (call.failure) std::rethrow_exception(call.failure);
}

}  // namespace brenix
