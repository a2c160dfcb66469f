/*
 * Opens one Lua interpreter on its own heap, keeps it for the object's lifetime and gives native
 * code ways to run source and make tables. Work that can raise a Lua error goes through
 * `Protected`, whose body finds its values from stack index 1 on. Source text reaches the
 * interpreter through `PushChunk`, whether `Run` or a script's `require` asked for it. The
 * constructor and destructor pair the heap's listener with the open state.
 */
#include "script/lua_state.h"

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "script/binding/class_registry.h"
#include "script/lua_heap.h"

namespace brenix {
namespace {

int Print(lua_State* lua) {
  std::string line;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i, lua_pop(lua, 1)) {
    size_t size = 0;
    const char* text = luaL_tolstring(lua, i, &size);
    line.append(i > 1 ? "\t" : "").append(text, size);
  }
  Log::Write(Log::Level::Info, line);
  return 0;
}

// Leaves the compiled function on the stack or raises the compiler's message, so it needs a
// protected caller. The "@" makes Lua report the name as a file's, and "t" refuses precompiled
// chunks.
void PushChunk(lua_State* lua, std::string_view source, const std::string& name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + name).c_str(), "t") != LUA_OK) lua_error(lua);
}

// `push` must leave the table at index 1; whatever else it leaves above is ignored.
template <class Maker>
LuaTable MakeTable(lua_State* mainThread, Maker push) {
  LuaTable table;
  Protected(mainThread, [&](lua_State* lua) {
    push(lua);
    table = LuaTable(lua, 1);
  });
  return table;
}

}  // namespace

LuaState::LuaState()
    : heap_(std::make_unique<LuaHeap>()),
      mainThread_(std::make_shared<lua_State*>(lua_newstate(LuaHeap::Allocate, heap_.get()))),
      classes_(std::make_unique<ClassRegistry>()),
      releaseSpare_([heap = heap_.get()] { heap->ReleaseSpare(); }) {
  *static_cast<LuaState**>(lua_getextraspace(Raw())) = this;
  lua_atpanic(Raw(), [](lua_State* lua) {
    Log::Write(Log::Level::Error, fmt::format("unprotected error in Lua: {}", lua_tostring(lua, -1)));
    return 0;
  });
  lua_setwarnf(Raw(), Warn, this);
  try {
    Protected(Raw(), [](lua_State* lua) {
      luaL_openlibs(lua);
      lua_register(lua, "print", Print);
      lua_getglobal(lua, "package");
      lua_getfield(lua, 1, "searchers");
      // The first is that of the built-in modules, and stays.
      while (lua_rawlen(lua, 2) > 1) {
        // Clears from the end, so the length stays well defined: with four searchers, slots 4, 3
        // and 2 go in turn.
        lua_pushnil(lua);
        lua_rawseti(lua, 2, static_cast<lua_Integer>(lua_rawlen(lua, 2)));
      }
      lua_pushcfunction(lua,
                        [](lua_State* state) { return CallForScript(state, "require", SearchWithLoader, nullptr); });
      lua_rawseti(lua, 2, 2);
    });
    // Added last, since nothing would take it away were the constructor to throw after it.
    Device::FreedMemoryKeepers().AddListener(releaseSpare_);
  } catch (...) {
    // A constructor that throws runs no destructor, so the state closes here and gives its memory back to the heap.
    lua_close(std::exchange(*mainThread_, nullptr));
    throw;
  }
}

// Off until a script turns them on with warn("@on"); a message may come in pieces.
void LuaState::Warn(void* state, const char* piece, int continues) {
  auto& self = *static_cast<LuaState*>(state);
  // Only a whole message in one piece is a control: "@on" switches warnings on, while "@on" ending
  // a longer message is text. Unknown controls are dropped.
  if (!continues && self.warning_.empty() && piece[0] == '@') {
    const std::string_view control(piece + 1);
    if (control == "on" || control == "off") self.warningsOn_ = control == "on";
    return;
  }
  self.warning_ += piece;
  if (continues) return;
  if (self.warningsOn_) Log::Write(Log::Level::Warning, "Lua warning: " + self.warning_);
  self.warning_.clear();
}

// The listener goes first, since it holds a bare pointer to the heap. The shared pointer is null
// before the close begins, so finalizers that run during it already see no state.
LuaState::~LuaState() {
  Device::FreedMemoryKeepers().RemoveListener(releaseSpare_);
  lua_close(std::exchange(*mainThread_, nullptr));
}

LuaState& LuaState::Current() { return Shared<LuaState>(); }

LuaTable LuaState::NewTable() const {
  return MakeTable(Raw(), [](lua_State* lua) { lua_newtable(lua); });
}

LuaTable LuaState::Globals() const {
  return MakeTable(Raw(), [](lua_State* lua) { lua_pushglobaltable(lua); });
}

LuaTable LuaState::NewEnvironment() const {
  return MakeTable(Raw(), [](lua_State* lua) {
    lua_newtable(lua);
    lua_createtable(lua, 0, 1);
    lua_pushglobaltable(lua);
    lua_setfield(lua, 2, "__index");
    lua_setmetatable(lua, 1);
  });
}

ValueList LuaState::Run(std::string_view source, const std::string& chunkName, const LuaTable& environment) const {
  ValueList results;
  Protected(Raw(), [&](lua_State* lua) {
    PushChunk(lua, source, chunkName);
    if (environment) {
      environment.Push(lua);
      // A chunk's first upvalue is its _ENV, which the load set to the globals.
      lua_setupvalue(lua, 1, 1);
    }
    lua_call(lua, 0, LUA_MULTRET);
    // The results may have filled the stack, and converting them needs free slots.
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    for (int i = 1; i <= lua_gettop(lua); ++i) results.push_back(Lua<Value>::Get(lua, i));
  });
  return results;
}

void LuaState::Tick() const {
  // A collector that a script has stopped stays stopped.
  if (lua_gc(Raw(), LUA_GCISRUNNING)) lua_gc(Raw(), LUA_GCSTEP, 0);
}

void LuaState::CollectGarbage() const { lua_gc(Raw(), LUA_GCCOLLECT); }
int LuaState::MemoryKilobytes() const { return lua_gc(Raw(), LUA_GCCOUNT); }

// Without a loader it finds nothing. The name as the loader rewrote it becomes the chunk's name
// and the extra value that `require` hands to the chunk.
int LuaState::SearchWithLoader(lua_State* lua, const void*) {
  if (!Of(lua).loader_) return 0;
  std::string name = Lua<std::string>::Get(lua, 1);
  const std::string source = Of(lua).loader_(name);
  PushChunk(lua, source, name);
  return 1 + PushResults(lua, name);
}

}  // namespace brenix
