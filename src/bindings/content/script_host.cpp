/*
 * Lets scripts reach the helper that loads script and protobuf files, the manager that checks
 * protobuf definitions, and two component types derived from Behaviour.
 */
#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "content/scripts/lua_behaviours.h"
#include "content/scripts/lua_helper.h"
#include "content/scripts/proto_manager.h"

namespace brenix {

void BindScriptHost(const LuaTable& library) {
  Singleton<LuaHelper>(library)
      .Method<&LuaHelper::Init>("Init")
      .Method<&LuaHelper::NewTable>("NewTable")
      .Property<&LuaHelper::Global>("Global")
      .Method<&LuaHelper::loadFile>("loadFile")
      .Method<&LuaHelper::allPbNames>("allPbNames")
      .Method<&LuaHelper::loadPbFile>("loadPbFile")
      .Field<&LuaHelper::GCCount>("GCCount");

  Singleton<ProtoManager>(library)
      .Method<&ProtoManager::init>("init")
      .Method<&ProtoManager::checkProtoFile>("checkProtoFile")
      .Method<&ProtoManager::checkProtoMessage>("checkProtoMessage");

  Class<LuaComponent, Behaviour>(library, "LuaComponent")
      .Field<&LuaComponent::luaName>("luaName")
      .Method<&LuaComponent::DoAnimation>("DoAnimation");

  // Adds no members of its own. Registering it makes the type and its base known to scripts.
  Class<LuaBehaviour, Behaviour>(library, "LuaBehaviour");
}

}  // namespace brenix
