// Tells scripts which schema a message class is in, by asking "checkProtoFile" of "protoMap.lua".
#pragma once

#include <string>

#include "core/script_environment.h"
#include "core/singleton.h"

namespace brenix {

class ProtoManager : public SingletonBehaviour<ProtoManager> {
 public:
  // Runs the script. Both questions fail until it has given its function.
  void init();
  // The schema's file: "net/battle.pb".
  std::string checkProtoFile(const std::string& clsName) const;
  // The message's full name: "battle.Fight".
  std::string checkProtoMessage(const std::string& clsName) const;

 private:
  void OnDestroy() override { scriptEnv_ = {}; }
  std::string SchemaOf(const std::string& clsName) const;

  ScriptEnvironment scriptEnv_;
};

}  // namespace brenix
