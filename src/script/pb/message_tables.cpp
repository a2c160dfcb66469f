/*
 * Turns a protobuf message into a Lua table and back, by walking the message's descriptor with
 * reflection, so no generated classes are needed. Reading runs from PushMessage through
 * PushRepeated and PushValue, which calls PushMessage again for a nested message. Writing runs
 * from FillMessage through Fill, StoreField and StoreValue, which calls Fill again. The two halves
 * share the Lua stack as their working state: reading leaves one new value on top, while writing
 * takes its input from the top and leaves it there. Bad input ends in an exception, which may
 * leave extra stack slots and a partly filled message.
 */
#include "script/pb/message_tables.h"

#include <utility>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/base/error.h"
#include "script/pb/userdata.h"

namespace brenix::pb {
namespace {

using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

// As deep as the parser goes. It also stops a table that contains itself.
constexpr int kMaxDepth = 100;
// Covers what one level holds at once, such as a table, a map key and a map value. Each nested
// message reserves its own share, since Lua does not grow the stack by itself when native code
// pushes.
constexpr int kStackSlotsPerLevel = 8;
// In place of an index, for a field that is not repeated.
constexpr int kSingle = -1;

// Pushes exactly one value. The index picks the accessor: kSingle reads the field itself, while 0
// and up read that element of a repeated field.
void PushValue(lua_State* lua, const Message& message, const Field& field, int index) {
  const Reflection& reflection = *message.GetReflection();
  const auto get = [&](auto single, auto repeated) {
    return index == kSingle ? (reflection.*single)(message, &field) : (reflection.*repeated)(message, &field, index);
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return lua_pushinteger(lua, get(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
    case Field::CPPTYPE_INT64: return lua_pushinteger(lua, get(&Reflection::GetInt64, &Reflection::GetRepeatedInt64));
    case Field::CPPTYPE_UINT32:
      return lua_pushinteger(lua, get(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
    case Field::CPPTYPE_UINT64:
      // Lua integers are signed, so values from 2^63 up wrap: 2^64 - 1 arrives as -1. ToInteger
      // reverses this.
      return lua_pushinteger(lua,
                             static_cast<lua_Integer>(get(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64)));
    case Field::CPPTYPE_FLOAT: return lua_pushnumber(lua, get(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case Field::CPPTYPE_DOUBLE: return lua_pushnumber(lua, get(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
    case Field::CPPTYPE_BOOL: return lua_pushboolean(lua, get(&Reflection::GetBool, &Reflection::GetRepeatedBool));
    case Field::CPPTYPE_STRING: PushBytes(lua, get(&Reflection::GetString, &Reflection::GetRepeatedString)); return;
    case Field::CPPTYPE_ENUM: {
      const int number = get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
      const auto* named = field.enum_type()->FindValueByNumber(number);
      // A number that the schema does not name stays a number, so it is not lost.
      if (!named) return lua_pushinteger(lua, number);
      PushBytes(lua, named->name());
      return;
    }
    case Field::CPPTYPE_MESSAGE:
      return PushMessage(lua, index == kSingle ? reflection.GetMessage(message, &field)
                                               : reflection.GetRepeatedMessage(message, &field, index));
  }
}

void PushRepeated(lua_State* lua, const Message& message, const Field& field) {
  const int count = message.GetReflection()->FieldSize(message, &field);
  // Presizes the hash part for a map and the array part for a list.
  lua_createtable(lua, field.is_map() ? 0 : count, field.is_map() ? count : 0);
  for (int i = 0; i < count; ++i) {
    if (field.is_map()) {
      const Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, i);
      // Reflection shows a map as repeated entry messages with a key and a value field. The key
      // must be pushed first, because lua_rawset expects it just below the value.
      PushValue(lua, entry, *field.message_type()->map_key(), kSingle);
      PushValue(lua, entry, *field.message_type()->map_value(), kSingle);
      lua_rawset(lua, -3);
    } else {
      PushValue(lua, message, field, i);
      // Protobuf counts elements from 0 and Lua from 1.
      lua_rawseti(lua, -2, i + 1);
    }
  }
}

// Decides whether a singular field appears in the table. A field without presence always does,
// with its zero value if unset. An unset field with presence appears only for an explicit default
// outside a oneof; otherwise several members of one oneof could seem set. Unset message fields
// have no such default, which also ends the recursion for types that contain themselves.
bool HasValue(const Message& message, const Field& field) {
  if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) return true;
  return field.has_default_value() && !field.containing_oneof();
}

// Each of these takes the value on top of the stack and leaves it there.

[[noreturn]] void Refuse(lua_State* lua, const Field& field, std::string_view wanted) {
  Fail("the field {} takes {}, not {}", field.full_name(), wanted, luaL_tolstring(lua, -1, nullptr));
}

// Lua converts before the range check, so 3.0 and "3" pass as 3, while 3.5 is refused. For
// uint32_t, 4294967295 fits, but 4294967296 and -1 do not. For uint64_t, -1 is taken as 2^64 - 1.
template <class Integer>
Integer ToInteger(lua_State* lua, const Field& field) {
  int isInteger = 0;
  const lua_Integer value = lua_tointegerx(lua, -1, &isInteger);
  // The upper half of an unsigned 64-bit number is negative in Lua.
  const bool fits = sizeof(Integer) == sizeof(lua_Integer) || std::in_range<Integer>(value);
  if (!isInteger || !fits) Refuse(lua, field, std::string("an integer of type ") + field.type_name());
  return static_cast<Integer>(value);
}

// Strings that Lua can read as numbers are taken too.
double ToNumber(lua_State* lua, const Field& field) {
  if (!lua_isnumber(lua, -1)) Refuse(lua, field, "a number");
  return lua_tonumber(lua, -1);
}

// A string is looked up only as a name, so "1" is refused where the integer 1 may pass.
int ToEnum(lua_State* lua, const Field& field) {
  const auto& type = *field.enum_type();
  if (lua_type(lua, -1) == LUA_TSTRING) {
    if (const auto* named = type.FindValueByName(lua_tostring(lua, -1))) return named->number();
  } else {
    const int number = ToInteger<int32_t>(lua, field);
    // Enumerations of proto3 are open and keep unknown numbers; in other files the number must be
    // a declared one.
    const bool takesAny = type.file()->syntax() == google::protobuf::FileDescriptor::SYNTAX_PROTO3;
    if (takesAny || type.FindValueByNumber(number)) return number;
  }
  Refuse(lua, field, "a value of " + type.full_name());
}

void Fill(lua_State* lua, Message& message, int depth);

// Converts the value on top and sets it, or appends it if the field is repeated. The conversion
// comes first, so a refused scalar leaves the field untouched.
void StoreValue(lua_State* lua, Message& message, const Field& field, int depth) {
  const Reflection& reflection = *message.GetReflection();
  const auto store = [&](auto set, auto add, auto value) {
    (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32:
      return store(&Reflection::SetInt32, &Reflection::AddInt32, ToInteger<int32_t>(lua, field));
    case Field::CPPTYPE_INT64:
      return store(&Reflection::SetInt64, &Reflection::AddInt64, ToInteger<int64_t>(lua, field));
    case Field::CPPTYPE_UINT32:
      return store(&Reflection::SetUInt32, &Reflection::AddUInt32, ToInteger<uint32_t>(lua, field));
    case Field::CPPTYPE_UINT64:
      return store(&Reflection::SetUInt64, &Reflection::AddUInt64, ToInteger<uint64_t>(lua, field));
    case Field::CPPTYPE_FLOAT:
      return store(&Reflection::SetFloat, &Reflection::AddFloat, static_cast<float>(ToNumber(lua, field)));
    case Field::CPPTYPE_DOUBLE: return store(&Reflection::SetDouble, &Reflection::AddDouble, ToNumber(lua, field));
    case Field::CPPTYPE_ENUM: return store(&Reflection::SetEnumValue, &Reflection::AddEnumValue, ToEnum(lua, field));
    case Field::CPPTYPE_BOOL:
      // Checked strictly, because lua_toboolean would turn 0 and "" into true.
      if (!lua_isboolean(lua, -1)) Refuse(lua, field, "a boolean");
      return store(&Reflection::SetBool, &Reflection::AddBool, lua_toboolean(lua, -1) != 0);
    case Field::CPPTYPE_STRING:
      // Numbers count as strings here, and CheckBytes rewrites such a stack slot as text.
      if (!lua_isstring(lua, -1)) Refuse(lua, field, "a string");
      return store(&Reflection::SetString, &Reflection::AddString, std::string(CheckBytes(lua, -1)));
    case Field::CPPTYPE_MESSAGE:
      if (!lua_istable(lua, -1)) Refuse(lua, field, "a table");
      return Fill(
          lua,
          field.is_repeated() ? *reflection.AddMessage(&message, &field) : *reflection.MutableMessage(&message, &field),
          depth + 1);
  }
}

void StoreMap(lua_State* lua, Message& message, const Field& field, int depth) {
  lua_pushnil(lua);
  // Each round starts with the table, key and value on the stack. The value is stored first, since
  // its slot is then reused for the copy of the key; the final pop leaves the original key for
  // lua_next.
  while (lua_next(lua, -2)) {
    Message& entry = *message.GetReflection()->AddMessage(&message, &field);
    StoreValue(lua, entry, *field.message_type()->map_value(), depth);
    // A copy of the key, since reading a number as text changes it and would derail the walk.
    lua_copy(lua, -2, -1);
    StoreValue(lua, entry, *field.message_type()->map_key(), depth);
    lua_pop(lua, 1);
  }
}

void StoreField(lua_State* lua, Message& message, const Field& field, int depth) {
  if (!field.is_repeated()) return StoreValue(lua, message, field, depth);
  if (!lua_istable(lua, -1)) Refuse(lua, field, "a table");
  if (field.is_map()) return StoreMap(lua, message, field, depth);
  // A nil inside the counted length is refused by StoreValue rather than skipped.
  for (lua_Integer i = 1, count = luaL_len(lua, -1); i <= count; ++i) {
    lua_geti(lua, -1, i);
    StoreValue(lua, message, field, depth);
    lua_pop(lua, 1);
  }
}

void Fill(lua_State* lua, Message& message, int depth) {
  const auto& type = *message.GetDescriptor();
  // The outermost table has depth 0, so depth 100 still passes and 101 fails.
  if (depth > kMaxDepth) Fail("{} is nested more than {} deep", type.full_name(), kMaxDepth);
  luaL_checkstack(lua, kStackSlotsPerLevel, nullptr);
  for (int i = 0; i < type.field_count(); ++i) {
    const Field& field = *type.field(i);
    // Only nil means absent; false, 0 and "" are stored. The pop below is needed in either case.
    if (lua_getfield(lua, -1, field.name().c_str()) != LUA_TNIL) StoreField(lua, message, field, depth);
    lua_pop(lua, 1);
  }
}

}  // namespace

void PushMessage(lua_State* lua, const Message& message) {
  const auto& type = *message.GetDescriptor();
  luaL_checkstack(lua, kStackSlotsPerLevel, nullptr);
  lua_createtable(lua, 0, type.field_count());
  for (int i = 0; i < type.field_count(); ++i) {
    const Field& field = *type.field(i);
    if (field.is_repeated()) {
      PushRepeated(lua, message, field);
    } else if (HasValue(message, field)) {
      PushValue(lua, message, field, kSingle);
    } else {
      // Nothing was pushed, so lua_setfield must not run: it would take the table itself for the
      // value.
      continue;
    }
    lua_setfield(lua, -2, field.name().c_str());
  }
}

void FillMessage(lua_State* lua, int table, Message& message) {
  // The copy puts the table on top, where Fill looks for it, whatever index the caller gave.
  lua_pushvalue(lua, table);
  Fill(lua, message, 0);
  lua_pop(lua, 1);
}

}  // namespace brenix::pb
