/*
 * Opens the "pb" and "pb.io" modules and registers all five openers for `require`. The functions
 * of "pb" share one Schemas object as an upvalue, so a type must come in through Load before
 * Encode or Decode can use it. Two wrappers turn C++ exceptions into Lua results, because an
 * exception must not travel through the interpreter's own frames.
 */
#include "script/pb/modules.h"

#include "engine/base/error.h"
#include "engine/platform/files.h"
#include "script/pb/message_tables.h"
#include "script/pb/schemas.h"
#include "script/pb/userdata.h"

namespace brenix::pb {
namespace {

// Makes a separate plain C function for each wrapped one, as Lua's function lists require.
template <lua_CFunction Function>
int Raising(lua_State* lua) {
  try {
    return Function(lua);
  } catch (const std::exception& error) {
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    return luaL_error(lua, "pb: %s", error.what());
  }
}

// Nil and a message, as Lua's own file functions answer.
template <lua_CFunction Function>
int Answering(lua_State* lua) {
  try {
    return Function(lua);
  } catch (const std::exception& error) {
    lua_pushnil(lua);
    return 1 + PushBytes(lua, error.what());
  }
}

int PushTrue(lua_State* lua) {
  lua_pushboolean(lua, true);
  return 1;
}

// Works only in functions registered with the Schemas userdata as their first upvalue, as
// OpenMessages does.
Schemas& LoadedSchemas(lua_State* lua) { return CheckUserdata<Schemas>(lua, lua_upvalueindex(1)); }

int Load(lua_State* lua) {
  LoadedSchemas(lua).Load(CheckBytes(lua, 1));
  return PushTrue(lua);
}

int Encode(lua_State* lua) {
  const auto message = LoadedSchemas(lua).NewMessage(CheckBytes(lua, 1));
  luaL_checktype(lua, 2, LUA_TTABLE);
  FillMessage(lua, 2, *message);
  // Catches unset required fields, which FillMessage does not look for.
  if (!message->IsInitialized()) Fail("{} lacks {}", message->GetTypeName(), message->InitializationErrorString());
  return PushBytes(lua, message->SerializeAsString());
}

int Decode(lua_State* lua) {
  const auto message = LoadedSchemas(lua).NewMessage(CheckBytes(lua, 1));
  const std::string_view bytes = CheckBytes(lua, 2);
  // The partial parse leaves required fields to the second check, so both failures give the same
  // error.
  if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) || !message->IsInitialized()) {
    Fail("the bytes do not decode as {}", message->GetTypeName());
  }
  PushMessage(lua, *message);
  return 1;
}

int ReadWholeFile(lua_State* lua) {
  const char* path = luaL_checkstring(lua, 1);
  const auto bytes = ReadFile(path);
  if (!bytes) Fail("cannot read {}", path);
  return PushBytes(lua, *bytes);
}

int WriteWholeFile(lua_State* lua) {
  const char* path = luaL_checkstring(lua, 1);
  WriteFileAtomically(path, CheckBytes(lua, 2));
  return PushTrue(lua);
}

}  // namespace

int OpenMessages(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {
      {"load", Raising<Load>}, {"encode", Raising<Encode>}, {"decode", Raising<Decode>}, {}};
  lua_newtable(lua);
  PushUserdata<Schemas>(lua);
  // Takes the userdata off the stack as the shared upvalue, which leaves the module table on top
  // to be returned.
  luaL_setfuncs(lua, kFunctions, 1);
  return 1;
}

int OpenIo(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {
      {"read", Answering<ReadWholeFile>}, {"write", Answering<WriteWholeFile>}, {}};
  luaL_newlib(lua, kFunctions);
  return 1;
}

void RegisterModules(lua_State* lua) {
  static constexpr luaL_Reg kModules[] = {{"pb", OpenMessages},      {"pb.io", OpenIo},       {"pb.conv", OpenConv},
                                          {"pb.buffer", OpenBuffer}, {"pb.slice", OpenSlice}, {}};
  // This registry table is package.preload, where `require` looks for openers.
  luaL_getsubtable(lua, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  luaL_setfuncs(lua, kModules, 0);
  lua_pop(lua, 1);
}

}  // namespace brenix::pb
