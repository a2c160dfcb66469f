#include "script/binder.h"

namespace brenix {

ClassRegistry& RegistryOf(const LuaTable& scope) {
  ClassRegistry* registry = nullptr;
  scope.With([&](lua_State* lua) { registry = &ClassRegistry::Of(lua); });
  return *registry;
}

LuaTable PublishClass(const LuaTable& scope, ClassInfo& info, const char* name) {
  info.name = name;
  scope.With([&](lua_State* lua) {
    if (lua_getfield(lua, 1, name) != LUA_TNIL) return;
    // Raw, since the scope may be another class's table.
    lua_pushstring(lua, name);
    ClassRegistry::Of(lua).PushClassTable(lua, info);
    lua_rawset(lua, 1);
  });
  return scope.Get<LuaTable>(name);
}

Toolbox PublishEnum(const LuaTable& scope, const char* name, const std::vector<EnumName>& values) {
  Toolbox table(scope, name);
  for (const EnumName& entry : values) table.Constant(std::string(entry.name).c_str(), entry.value);
  return table;
}

}  // namespace brenix
