// How each native type crosses into Lua and back. A specialisation of Lua<T> has up to three operations: Rate says how
// well a Lua value fits, for choosing among overloads; Get reads it, or fails; Push writes it. Indexes are absolute.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "engine/base/maths.h"
#include "engine/scene/routine.h"
#include "script/reference.h"

namespace brenix {

enum class Fit { None, Loose, Exact };

template <class T>
struct Lua;

template <class T>
using LuaOf = Lua<std::decay_t<T>>;

[[noreturn]] void FailExpecting(std::string_view expected, lua_State* lua, int index);

// Null unless the value is a native object, alive or not.
const ObjectRef* ToObjectRef(lua_State* lua, int index);
// The same Lua value every time. Nil for nothing, and for a destroyed object that no script holds.
void PushObject(lua_State* lua, const ObjectRef& object);
// A script's function as a callback of any arguments.
ValueCallback CallbackFrom(lua_State* lua, int index);

// Calls `action` for a script. A native failure becomes a Lua error that begins with the script's place and `member`.
int CallForScript(lua_State* lua, const char* member, int (*action)(lua_State*, const void*), const void* context);

template <class T>
struct LuaValueType {
  static Fit Rate(lua_State* lua, int index);
  static T Get(lua_State* lua, int index);
  static void Push(lua_State* lua, const T& value);
};

// clang-format off
template <> struct Lua<bool> : LuaValueType<bool> {};
// Nil reads as empty, and a number as its text.
template <> struct Lua<std::string> : LuaValueType<std::string> {};
template <> struct Lua<Value> : LuaValueType<Value> {};
// Anything with the fields x, y, z, w; r, g, b, a; x, y, width, height; or ca, cb. They are pushed as tables.
template <> struct Lua<Vec2> : LuaValueType<Vec2> {};
template <> struct Lua<Vec3> : LuaValueType<Vec3> {};
template <> struct Lua<Vec4> : LuaValueType<Vec4> {};
template <> struct Lua<Quat> : LuaValueType<Quat> {};
template <> struct Lua<Color> : LuaValueType<Color> {};
template <> struct Lua<Color32> : LuaValueType<Color32> {};
template <> struct Lua<ColorPair> : LuaValueType<ColorPair> {};
template <> struct Lua<Rect> : LuaValueType<Rect> {};
// clang-format on

template <>
struct Lua<std::string_view> : Lua<std::string> {
  static void Push(lua_State* lua, std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); }
};

template <>
struct Lua<const char*> : Lua<std::string_view> {};

template <std::integral T>
struct Lua<T> {
  static Fit Rate(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) return Fit::None;
    int isWhole = 0;
    if (!std::in_range<T>(lua_tointegerx(lua, index, &isWhole)) || !isWhole) return Fit::None;
    return lua_isinteger(lua, index) ? Fit::Exact : Fit::Loose;
  }
  static T Get(lua_State* lua, int index) {
    int isWhole = 0;
    const lua_Integer number = lua_tointegerx(lua, index, &isWhole);
    if (!isWhole || lua_type(lua, index) != LUA_TNUMBER) FailExpecting("an integer", lua, index);
    if (sizeof(T) < sizeof number && !std::in_range<T>(number)) Fail("{} is out of range", number);
    return static_cast<T>(number);
  }
  static void Push(lua_State* lua, T number) { lua_pushinteger(lua, static_cast<lua_Integer>(number)); }
};

template <std::floating_point T>
struct Lua<T> {
  static Fit Rate(lua_State* lua, int index) {
    return lua_type(lua, index) != LUA_TNUMBER ? Fit::None : lua_isinteger(lua, index) ? Fit::Loose : Fit::Exact;
  }
  static T Get(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) FailExpecting("a number", lua, index);
    return static_cast<T>(lua_tonumber(lua, index));
  }
  static void Push(lua_State* lua, T number) { lua_pushnumber(lua, number); }
};

template <class T>
  requires std::is_enum_v<T>
struct Lua<T> : Lua<int> {
  static T Get(lua_State* lua, int index) { return static_cast<T>(Lua<int>::Get(lua, index)); }
  static void Push(lua_State* lua, T value) { lua_pushinteger(lua, static_cast<lua_Integer>(value)); }
};

template <class T>
struct Lua<std::optional<T>> {
  static Fit Rate(lua_State* lua, int index) {
    return lua_isnoneornil(lua, index) ? Fit::Loose : Lua<T>::Rate(lua, index);
  }
  static std::optional<T> Get(lua_State* lua, int index) {
    return lua_isnoneornil(lua, index) ? std::nullopt : std::optional<T>(Lua<T>::Get(lua, index));
  }
  static void Push(lua_State* lua, const std::optional<T>& value) {
    value ? Lua<T>::Push(lua, *value) : lua_pushnil(lua);
  }
};

// A native object, or an interface that native objects implement.
template <class T>
concept ObjectOrInterface = NativeObject<T> || std::is_abstract_v<T>;

// By reference, the object must be there and alive.
template <ObjectOrInterface T>
struct Lua<T> {
  static T* Find(const ObjectRef* reference) {
    Object* object = reference ? reference->Get() : nullptr;
    if constexpr (NativeObject<T>) {
      if (object && &typeid(*object) == &typeid(T)) return static_cast<T*>(object);
    }
    return dynamic_cast<T*>(object);
  }
  static Fit Rate(lua_State* lua, int index) { return Find(ToObjectRef(lua, index)) ? Fit::Exact : Fit::None; }
  static T& Get(lua_State* lua, int index) {
    T* object = Find(ToObjectRef(lua, index));
    if (!object) FailExpecting(TypeNameOf(typeid(T)), lua, index);
    return *object;
  }
  static void Push(lua_State* lua, const T& object) {
    PushObject(lua, ObjectRef(dynamic_cast<Object*>(const_cast<T*>(&object))));
  }
  static void Push(lua_State* lua, T&& made) { Push(lua, *std::make_shared<T>(std::move(made))); }
};

// By pointer, nil and a destroyed object are null.
template <ObjectOrInterface T>
struct Lua<T*> {
  using Target = Lua<std::remove_const_t<T>>;
  static bool IsAbsent(lua_State* lua, int index) {
    const ObjectRef* reference = ToObjectRef(lua, index);
    return reference ? !reference->Get() : lua_isnoneornil(lua, index);
  }
  static Fit Rate(lua_State* lua, int index) { return IsAbsent(lua, index) ? Fit::Loose : Target::Rate(lua, index); }
  static T* Get(lua_State* lua, int index) { return IsAbsent(lua, index) ? nullptr : &Target::Get(lua, index); }
  static void Push(lua_State* lua, const T* object) { object ? Target::Push(lua, *object) : lua_pushnil(lua); }
};

// A handle keeps the identity of a destroyed object.
template <class T>
struct Lua<Handle<T>> : Lua<T*> {
  static Handle<T> Get(lua_State* lua, int index) {
    const ObjectRef* reference = ToObjectRef(lua, index);
    return {Lua<T*>::Get(lua, index), reference ? reference->GetHandle().GetAnchor() : Anchor()};
  }
  static void Push(lua_State* lua, const Handle<T>& handle) { Lua<T*>::Push(lua, handle.Get()); }
};

template <ObjectOrInterface T>
struct Lua<std::shared_ptr<T>> : Lua<T*> {
  static std::shared_ptr<T> Get(lua_State* lua, int index) {
    T* object = Lua<T*>::Get(lua, index);
    return object ? std::shared_ptr<T>(ToObjectRef(lua, index)->Get()->shared_from_this(), object) : nullptr;
  }
  static void Push(lua_State* lua, const std::shared_ptr<T>& object) { Lua<T*>::Push(lua, object.get()); }
};

// A script gets a routine unstarted, and passes it on as a RoutineHandle.
template <>
struct Lua<Routine> {
  static void Push(lua_State* lua, Routine routine) {
    Lua<RoutineRun>::Push(lua, *std::make_shared<RoutineRun>(std::move(routine)));
  }
};

// Lists and maps are copied, and nil reads as empty.
Fit RateTable(lua_State* lua, int index);
bool RequireTableOrNil(lua_State* lua, int index);

template <class T>
struct Lua<std::vector<T>> {
  static Fit Rate(lua_State* lua, int index) {
    if (!lua_istable(lua, index)) return RateTable(lua, index);
    const bool fits = lua_rawgeti(lua, index, 1) == LUA_TNIL || Lua<T>::Rate(lua, lua_gettop(lua)) != Fit::None;
    lua_pop(lua, 1);
    return fits ? Fit::Exact : Fit::None;
  }
  static std::vector<T> Get(lua_State* lua, int index) {
    std::vector<T> list;
    if (!RequireTableOrNil(lua, index)) return list;
    for (lua_Unsigned i = 1, length = lua_rawlen(lua, index); i <= length; ++i, lua_pop(lua, 1)) {
      lua_rawgeti(lua, index, static_cast<lua_Integer>(i));
      list.push_back(Lua<T>::Get(lua, lua_gettop(lua)));
    }
    return list;
  }
  static void Push(lua_State* lua, const std::vector<T>& list) {
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    lua_createtable(lua, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
      Lua<T>::Push(lua, list[i]);
      lua_rawseti(lua, -2, static_cast<lua_Integer>(i) + 1);
    }
  }
};

template <class Map>
  requires requires { typename Map::mapped_type; }
struct Lua<Map> {
  using Key = Lua<typename Map::key_type>;
  using Element = Lua<typename Map::mapped_type>;

  static Fit Rate(lua_State* lua, int index) { return RateTable(lua, index); }
  static Map Get(lua_State* lua, int index) {
    Map map;
    if (!RequireTableOrNil(lua, index)) return map;
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
      map.emplace(Key::Get(lua, lua_gettop(lua) - 1), Element::Get(lua, lua_gettop(lua)));
    }
    return map;
  }
  static void Push(lua_State* lua, const Map& map) {
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    lua_createtable(lua, 0, static_cast<int>(map.size()));
    for (const auto& [key, element] : map) {
      Key::Push(lua, key);
      Element::Push(lua, element);
      // A key may be an object that is gone.
      lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_rawset(lua, -3);
    }
  }
};

// A tuple or a pair is several results, which is how an output parameter is bound.
template <class T>
int PushResults(lua_State* lua, T&& results) {
  if constexpr (requires { std::tuple_size<std::decay_t<T>>::value; }) {
    std::apply([&](auto&... each) { (LuaOf<decltype(each)>::Push(lua, each), ...); }, results);
    return std::tuple_size_v<std::decay_t<T>>;
  } else {
    LuaOf<T>::Push(lua, std::forward<T>(results));
    return 1;
  }
}

// Thrown by a wrong argument, for CallForScript to number it as the script counts.
class ArgumentError : public Error {
 public:
  ArgumentError(int stackIndex, const char* reason) : Error(reason), index(stackIndex) {}
  int index;
};

template <class T>
decltype(auto) GetArgument(lua_State* lua, int index) {
  try {
    return Lua<T>::Get(lua, index);
  } catch (const Error& error) {
    throw ArgumentError(index, error.what());
  }
}

// Calls a native function with the values on the stack, and pushes what it answers.
template <class R, class... Args, class Function, size_t... Positions>
int CallWithStack(lua_State* lua, const Function& function, std::index_sequence<Positions...>) {
  const auto call = [&]() -> R {
    return std::invoke(function, GetArgument<std::decay_t<Args>>(lua, Positions + 1)...);
  };
  if constexpr (std::is_void_v<R>) {
    return call(), 0;
  } else {
    return PushResults(lua, call());
  }
}

// A Lua function as a native callable. It runs on the main thread, so it outlives the coroutine that handed it over.
template <class R, class... Args>
struct LuaFunction {
  R operator()(Args... args) const {
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
    Protected(function->MainThread(), [&](lua_State* lua) {
      function->Push(lua);
      (LuaOf<Args>::Push(lua, args), ...);
      lua_call(lua, sizeof...(Args), std::is_void_v<R> ? 0 : 1);
      if constexpr (!std::is_void_v<R>) result = LuaOf<R>::Get(lua, 1);
    });
    if constexpr (!std::is_void_v<R>) return std::move(*result);
  }
  CallbackIdentity Identity() const { return {.receiver = function->Identity()}; }

  std::shared_ptr<const LuaReference> function;
};

// A delegate that crosses over and back is equal to the one that left, whichever side made it.
template <class R, class... Args>
struct Lua<Delegate<R(Args...)>> {
  using Callback = Delegate<R(Args...)>;

  static Fit Rate(lua_State* lua, int index) {
    return lua_isfunction(lua, index) ? Fit::Exact : lua_isnoneornil(lua, index) ? Fit::Loose : Fit::None;
  }
  static Callback Get(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index)) return nullptr;
    if (!lua_isfunction(lua, index)) FailExpecting("a function", lua, index);
    if (lua_tocfunction(lua, index) != Call) {
      return LuaFunction<R, Args...>{std::make_shared<LuaReference>(lua, index)};
    }
    lua_getupvalue(lua, index, 1);
    Callback callback = Lua<Native>::Get(lua, lua_gettop(lua)).callback;
    lua_pop(lua, 1);
    return callback;
  }
  static void Push(lua_State* lua, const Callback& callback) {
    if (!callback) return lua_pushnil(lua);
    if (const auto* own = callback.template As<LuaFunction<R, Args...>>()) return own->function->Push(lua);
    const auto native = std::make_shared<Native>();
    native->callback = callback;
    PushObject(lua, ObjectRef(native.get()));
    lua_pushcclosure(lua, Call, 1);
  }

 private:
  struct Native : Object {
    Callback callback;
  };

  static int Call(lua_State* lua) {
    const auto action = [](lua_State* state, const void*) {
      const Callback& callback = Lua<Native>::Get(state, lua_upvalueindex(1)).callback;
      return CallWithStack<R, Args...>(state, callback, std::index_sequence_for<Args...>());
    };
    return CallForScript(lua, "callback", action, nullptr);
  }
};

}  // namespace brenix
