/*
 * Reads each member that has a getter through Lua, along the object's class and its bases, into
 * one map.
 */
#include "script/properties.h"

#include "script/binding/class_registry.h"
#include "script/lua_state.h"

namespace brenix {

ValueMap PropertiesOf(const ObjectRef& object) {
  if (!object.Get()) Fail("a destroyed object has no properties");
  LuaState& state = LuaState::Current();
  ValueMap properties;
  Protected(state.Raw(), [&](lua_State* lua) {
    PushObject(lua, object);
    // Starts at the object's own class, so emplace keeps its value when a base has the same name.
    for (const ClassInfo* info = &state.Classes().ClassOf(*object.Get()); info; info = info->base) {
      for (const auto& [name, member] : info->instanceMembers) {
        if (!member.getter.call) continue;
        lua_getfield(lua, 1, name.c_str());
        properties.emplace(name, Lua<Value>::Get(lua, 2));
        lua_pop(lua, 1);
      }
    }
  });
  return properties;
}

}  // namespace brenix
