/*
 * Finds or makes the Lua table under which a class or an enum is published, and ties it to its
 * ClassInfo in the registry of the scope's Lua state.
 */
#include "script/binder.h"

namespace brenix {

ClassRegistry& RegistryOf(const LuaTable& scope) {
  ClassRegistry* registry = nullptr;
  scope.With([&](lua_State* lua) { registry = &ClassRegistry::Of(lua); });
  return *registry;
}

LuaTable PublishClass(const LuaTable& scope, ClassInfo& info, const char* name) {
  // Declare builds the titles of members from this name, so it has to be set first.
  info.name = name;
  // "Outer.Inner" goes into the table of the class Outer.
  const std::string_view path(name);
  const size_t dot = path.rfind('.');
  const LuaTable outer = dot == std::string_view::npos ? scope : scope.Get<LuaTable>(path.substr(0, dot));
  const std::string key(path.substr(dot + 1));
  outer.With([&](lua_State* lua) {
    // An existing table is kept, so that naming a class twice adds to it.
    if (lua_getfield(lua, 1, key.c_str()) != LUA_TNIL) return;
    // Raw, since the scope may be another class's table.
    lua_pushstring(lua, key.c_str());
    ClassRegistry::Of(lua).PushClassTable(lua, info);
    lua_rawset(lua, 1);
  });
  return outer.Get<LuaTable>(key);
}

Toolbox PublishEnum(const LuaTable& scope, const char* name, const std::vector<EnumName>& values) {
  Toolbox table(scope, name);
  for (const EnumName& entry : values) table.Constant(std::string(entry.name).c_str(), entry.value);
  return table;
}

}  // namespace brenix
