/*
 * Converts booleans, strings, general Values, vectors, rotations, rectangles and colours between
 * Lua and native code. The types made of numbers share one path: a Shape names their fields,
 * ReadFields collects them into a Vec4 and ToNumbers lays them out again for pushing. Rate and Get
 * both read through that Shape, so what rates as fitting can also be read. Callbacks in a Value
 * are wrapped on the way across and unwrapped when they go home. Lists and maps inside a Value
 * recurse through the container conversions of the header.
 */
#include "script/binding/conversions.h"

#include <array>

#include "script/binding/class_registry.h"

namespace brenix {
namespace {

// The fields of a vector, a colour or a rectangle: the first `required` must be there.
struct Shape {
  const char* description;
  // May name more fields than the type has, so that a longer value can be told from an exact one.
  // A null entry ends the list early.
  std::array<const char*, 4> fields;
  int required;
  // How many fields the type itself has: Get reads and Push writes no more than these.
  int count;
  // Stands in for fields that are left out, such as a colour's alpha. For Color32 it is also the
  // top of the channel range, by which Get divides.
  float fallback = 0;
};

template <class T>
constexpr Shape kShape = {};
// clang-format off
template <> constexpr Shape kShape<Vec2> = {"a vector", {"x", "y", "z"}, 2, 2};
template <> constexpr Shape kShape<Vec3> = {"a vector", {"x", "y", "z", "w"}, 2, 3};
template <> constexpr Shape kShape<Vec4> = {"a vector", {"x", "y", "z", "w"}, 2, 4};
template <> constexpr Shape kShape<Quat> = {"a rotation", {"x", "y", "z", "w"}, 4, 4};
template <> constexpr Shape kShape<Rect> = {"a rectangle", {"x", "y", "width", "height"}, 4, 4};
template <> constexpr Shape kShape<Color> = {"a colour", {"r", "g", "b", "a"}, 3, 4, 1};
template <> constexpr Shape kShape<Color32> = {"a colour", {"r", "g", "b", "a"}, 3, 4, 255};
// clang-format on

bool HasFields(lua_State* lua, int index) {
  // Other values are turned away here because indexing a nil or a number would raise a Lua error
  // instead of rating as no fit.
  if (lua_istable(lua, index)) return true;
  const ObjectRef* object = ToObjectRef(lua, index);
  return object && object->Get() != nullptr;
}

// Answers how many of the fields, from the first on, hold numbers, looking at no more than `most`.
int ReadFields(lua_State* lua, int index, const Shape& shape, Vec4& numbers, int most = Vec4::length()) {
  if (!HasFields(lua, index)) return 0;
  int found = 0;
  // Stops at the first gap, so a colour with r, g and a but no b counts as two fields and is
  // refused.
  for (; found < most && shape.fields[found]; ++found) {
    const bool isNumber = lua_getfield(lua, index, shape.fields[found]) == LUA_TNUMBER;
    if (isNumber) numbers[found] = static_cast<float>(lua_tonumber(lua, -1));
    // Popped before the break, so the stack is level on either way out.
    lua_pop(lua, 1);
    if (!isNumber) break;
  }
  return found;
}

Vec4 ToNumbers(Vec2 v) { return {v, 0, 0}; }
Vec4 ToNumbers(Vec3 v) { return {v, 0}; }
Vec4 ToNumbers(Vec4 v) { return v; }
Vec4 ToNumbers(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec4 ToNumbers(Rect r) { return {r.x, r.y, r.width, r.height}; }
Vec4 ToNumbers(Color c) { return {c.r, c.g, c.b, c.a}; }
Vec4 ToNumbers(Color32 c) { return {c.r, c.g, c.b, c.a}; }

// Keeps the function, so that a callback inside a Value goes back to Lua as itself.
struct VariadicFunction {
  Value operator()(const ValueList& arguments) const {
    Value result;
    Protected(function->MainThread(), [&](lua_State* lua) {
      // A list can be longer than the slots Lua guarantees, so room is asked for before anything
      // is pushed.
      luaL_checkstack(lua, static_cast<int>(arguments.size()) + LUA_MINSTACK, nullptr);
      function->Push(lua);
      for (const Value& argument : arguments) Lua<Value>::Push(lua, argument);
      lua_call(lua, static_cast<int>(arguments.size()), 1);
      // The call has replaced the function and its arguments with one result, which is therefore
      // at index 1.
      result = Lua<Value>::Get(lua, 1);
    });
    return result;
  }
  // Taken from the reference, since CallbackFrom makes a new wrapper each time.
  CallbackIdentity Identity() const { return {.receiver = function->Identity()}; }

  std::shared_ptr<const LuaReference> function;
};

// Makes a native callback an Object, the form in which a closure can hold it as an upvalue and
// read it back.
struct NativeVariadic : Object {
  explicit NativeVariadic(ValueCallback native) : callback(std::move(native)) {}
  ValueCallback callback;
};

int CallNativeVariadic(lua_State* lua, const void*) {
  ValueList arguments;
  // Nils that are passed count too: f(1, nil) gives two arguments.
  for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(Lua<Value>::Get(lua, i));
  return PushResults(lua, Lua<NativeVariadic>::Get(lua, lua_upvalueindex(1)).callback(arguments));
}

void PushCallback(lua_State* lua, const ValueCallback& callback) {
  if (const auto* own = callback.As<VariadicFunction>()) return own->function->Push(lua);
  // Leaves the object on top of the stack, where the closure takes it as its upvalue 1.
  Lua<NativeVariadic>::Push(lua, NativeVariadic(callback));
  lua_pushcclosure(
      lua, [](lua_State* state) { return CallForScript(state, "callback", CallNativeVariadic, nullptr); }, 1);
}

}  // namespace

void FailExpecting(std::string_view expected, lua_State* lua, int index) {
  Fail("expected {}, got {}", expected, DescribeValue(lua, index));
}

ValueCallback CallbackFrom(lua_State* lua, int index) {
  return VariadicFunction{std::make_shared<LuaReference>(lua, index)};
}

Fit RateTable(lua_State* lua, int index) {
  return lua_istable(lua, index) ? Fit::Exact : lua_isnoneornil(lua, index) ? Fit::Loose : Fit::None;
}

bool RequireTableOrNil(lua_State* lua, int index) {
  if (RateTable(lua, index) == Fit::None) FailExpecting("a table", lua, index);
  // Nested tables keep their keys and elements on the stack while the inner ones are read, so each
  // level reserves its own room.
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  return lua_istable(lua, index);
}

template <class T>
Fit LuaValueType<T>::Rate(lua_State* lua, int index) {
  const int type = lua_type(lua, index);
  if constexpr (std::same_as<T, Value>) {
    // Never exact, so that an overload with a closer type can win.
    return Fit::Loose;
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    if (type == (std::same_as<T, bool> ? LUA_TBOOLEAN : LUA_TSTRING)) return Fit::Exact;
    // Covers a missing argument as well as nil. A number rates as no fit for a string, although
    // Get would read it as text.
    return type <= LUA_TNIL ? Fit::Loose : Fit::None;
  } else if constexpr (std::same_as<T, ColorPair>) {
    return HasFields(lua, index) ? Fit::Loose : Fit::None;
  } else {
    Vec4 ignored;
    const int found = ReadFields(lua, index, kShape<T>, ignored);
    // A table with x, y and z yields 3: loose for Vec2, which has 2, exact for Vec3, and loose for
    // Vec4. With x alone it yields 1, and none of them fit.
    return found == kShape<T>.count ? Fit::Exact : found >= kShape<T>.required ? Fit::Loose : Fit::None;
  }
}

template <class T>
T LuaValueType<T>::Get(lua_State* lua, int index) {
  if constexpr (std::same_as<T, bool>) {
    if (Rate(lua, index) == Fit::None) FailExpecting("a boolean", lua, index);
    return lua_toboolean(lua, index);
  } else if constexpr (std::same_as<T, std::string>) {
    if (lua_isnoneornil(lua, index)) return {};
    if (!lua_isstring(lua, index)) FailExpecting("a string", lua, index);
    // From a copy, since a number is converted in its place, which would derail a walk over a table's keys.
    lua_pushvalue(lua, index);
    size_t size = 0;
    const char* bytes = lua_tolstring(lua, -1, &size);
    // Copied by length, which keeps embedded zeros, and before the pop, after which Lua may
    // collect the string.
    std::string text(bytes, size);
    lua_pop(lua, 1);
    return text;
  } else if constexpr (std::same_as<T, Value>) {
    switch (lua_type(lua, index)) {
      case LUA_TNONE:
      case LUA_TNIL: return {};
      case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
      // Keeps Lua's own distinction: 3 becomes an integer and 3.0 a float.
      case LUA_TNUMBER: return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index)) : lua_tonumber(lua, index);
      case LUA_TSTRING: return Lua<std::string>::Get(lua, index);
      default:
        const ObjectRef* object = ToObjectRef(lua, index);
        // Tables stay references to the script's own table, so a List or Map that was pushed does
        // not come back as one.
        return object ? Value(*object) : Value(std::make_shared<const LuaReference>(lua, index));
    }
  } else if constexpr (std::same_as<T, ColorPair>) {
    if (!HasFields(lua, index)) FailExpecting("a pair of colours", lua, index);
    lua_getfield(lua, index, "ca");
    lua_getfield(lua, index, "cb");
    const ColorPair pair{Lua<Color>::Get(lua, lua_gettop(lua) - 1), Lua<Color>::Get(lua, lua_gettop(lua))};
    lua_pop(lua, 2);
    return pair;
  } else {
    // Fields that are not found keep this value: r, g and b alone give an alpha of 1 for Color and
    // 255 for Color32.
    Vec4 n(kShape<T>.fallback);
    // A field beyond the type's own only matters for choosing an overload.
    if (ReadFields(lua, index, kShape<T>, n, kShape<T>.count) < kShape<T>.required)
      FailExpecting(kShape<T>.description, lua, index);
    if constexpr (std::same_as<T, Quat>) {
      // The constructor takes w first, unlike the order of the fields.
      return {n.w, n.x, n.y, n.z};
    } else if constexpr (std::same_as<T, Color32>) {
      // Scripts give channels up to 255 and Color counts up to 1, so 51 becomes 0.2.
      return Color32::From(Color{n.r, n.g, n.b, n.a} * (1 / kShape<T>.fallback));
    } else if constexpr (std::is_aggregate_v<T>) {
      return {n[0], n[1], n[2], n[3]};
    } else {
      return T(n);
    }
  }
}

template <class T>
void LuaValueType<T>::Push(lua_State* lua, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    lua_pushboolean(lua, value);
  } else if constexpr (std::same_as<T, std::string>) {
    lua_pushlstring(lua, value.data(), value.size());
  } else if constexpr (std::same_as<T, Value>) {
    switch (value.GetKind()) {
      case Value::Kind::Nothing: return lua_pushnil(lua);
      case Value::Kind::Flag: return lua_pushboolean(lua, value.AsFlag());
      case Value::Kind::Integer: return lua_pushinteger(lua, value.AsInteger());
      case Value::Kind::Float: return lua_pushnumber(lua, value.AsFloat());
      case Value::Kind::Text: return Lua<std::string>::Push(lua, value.AsText());
      case Value::Kind::List: return Lua<ValueList>::Push(lua, value.AsList());
      case Value::Kind::Map: return Lua<ValueMap>::Push(lua, value.AsMap());
      case Value::Kind::Object: return PushObject(lua, value.AsObjectRef());
      case Value::Kind::Callback: return PushCallback(lua, value.AsCallback());
      // Throws std::bad_cast if the reference is not one to a Lua value.
      case Value::Kind::Reference: return dynamic_cast<const LuaReference&>(value.AsReference()).Push(lua);
    }
  } else if constexpr (std::same_as<T, ColorPair>) {
    Lua<std::map<std::string, Color>>::Push(lua, {{"ca", value.ca}, {"cb", value.cb}});
  } else {
    const Vec4 numbers = ToNumbers(value);
    lua_createtable(lua, 0, kShape<T>.count);
    for (int i = 0; i < kShape<T>.count; ++i) {
      // Channels of Color32 go out as integers, so a script sees 255 and not 255.0.
      std::same_as<T, Color32> ? lua_pushinteger(lua, RoundToInt(numbers[i])) : lua_pushnumber(lua, numbers[i]);
      lua_setfield(lua, -2, kShape<T>.fields[i]);
    }
  }
}

// The header only declares these operations, so a type newly derived from LuaValueType needs a
// line here to link, and a kShape if it is made of numbers.
template struct LuaValueType<bool>;
template struct LuaValueType<std::string>;
template struct LuaValueType<Value>;
template struct LuaValueType<Vec2>;
template struct LuaValueType<Vec3>;
template struct LuaValueType<Vec4>;
template struct LuaValueType<Quat>;
template struct LuaValueType<Color>;
template struct LuaValueType<Color32>;
template struct LuaValueType<ColorPair>;
template struct LuaValueType<Rect>;

}  // namespace brenix
