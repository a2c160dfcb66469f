/*
 * Runs the mapping script once and asks its function for a class's schema, from which both the
 * file name and the full message name are built.
 */
#include "content/scripts/proto_manager.h"

#include "core/callbacks.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

const RegisterComponent<ProtoManager> kRegistered;

}  // namespace

void ProtoManager::init() {
  scriptEnv_ = ScriptEnvironment(*this);
  scriptEnv_.Run("protoMap.lua", "protoMap");
}

std::string ProtoManager::SchemaOf(const std::string& clsName) const {
  // Looked up at every question, so nothing has to be refreshed after init runs again.
  const auto ask = scriptEnv_.Hook<checkProtoDef>("checkProtoFile");
  if (!ask) Fail("protoMap.lua has not defined checkProtoFile");
  return ask(clsName);
}

std::string ProtoManager::checkProtoFile(const std::string& clsName) const { return SchemaOf(clsName) + ".pb"; }

std::string ProtoManager::checkProtoMessage(const std::string& clsName) const {
  // The schema "net/battle" and the class "Fight" give "battle.Fight": folders belong to the
  // file's name only.
  return fmt::format("{}.{}", AfterLast(SchemaOf(clsName), '/'), clsName);
}

}  // namespace brenix
