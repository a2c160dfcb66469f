// What the "pb" modules share: native values that Lua owns, and byte arguments.
#pragma once

#include <new>
#include <optional>
#include <string_view>

#include <lua.hpp>

namespace brenix::pb {

inline std::string_view CheckBytes(lua_State* lua, int index) {
  size_t size = 0;
  const char* bytes = luaL_checklstring(lua, index, &size);
  return {bytes, size};
}

inline int PushBytes(lua_State* lua, std::string_view bytes) {
  lua_pushlstring(lua, bytes.data(), bytes.size());
  return 1;
}

// A script's finaliser can still reach a value after its own has run, hence the optional.
template <class T>
T& CheckUserdata(lua_State* lua, int index) {
  auto& held = *static_cast<std::optional<T>*>(luaL_checkudata(lua, index, T::kTypeName));
  if (!held) luaL_error(lua, "this %s has been released", T::kTypeName);
  return *held;
}

template <class T>
T& PushUserdata(lua_State* lua, const luaL_Reg* methods = nullptr) {
  auto* held = new (lua_newuserdatauv(lua, sizeof(std::optional<T>), 0)) std::optional<T>(std::in_place);
  if (luaL_newmetatable(lua, T::kTypeName)) {
    if (methods) luaL_setfuncs(lua, methods, 0);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, [](lua_State* lua) {
      static_cast<std::optional<T>*>(luaL_checkudata(lua, 1, T::kTypeName))->reset();
      return 0;
    });
    lua_setfield(lua, -2, "__gc");
  }
  lua_setmetatable(lua, -2);
  return **held;
}

}  // namespace brenix::pb
