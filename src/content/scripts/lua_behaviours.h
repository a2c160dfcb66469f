// Behaviours whose hooks are written in the script that a template names.
#pragma once

#include <string>

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class ScriptedBehaviour : public Behaviour {
 public:
  void Fields(FieldList& fields) override;

  // The file's name without ".lua". It is read once, at creation.
  std::string luaName;

 protected:
  void RunScript(const char* firstHook);

  ScriptEnvironment scriptEnv_;
};

// Calls "DoInit", "DoEnable" and "DoDisable".
class LuaComponent : public ScriptedBehaviour {
 public:
  // Calls `action` now, and again every `delta` seconds, or every frame for 0, until it finds the component disabled.
  void DoAnimation(float delta, DoActionDelegate action);

 private:
  void OnCreate() override { RunScript("DoInit"); }
  void OnEnable() override { scriptEnv_.Call("DoEnable"); }
  void OnDisable() override { scriptEnv_.Call("DoDisable"); }
  void OnDestroy() override { scriptEnv_ = {}; }

  Routine Repeat(float delta, DoActionDelegate action);
};

// Calls "Awake", "OnEnable", "Start", "OnDisable" and "OnDestroy".
class LuaBehaviour : public ScriptedBehaviour {
 private:
  void OnCreate() override { RunScript("Awake"); }
  void OnEnable() override { scriptEnv_.Call("OnEnable"); }
  void OnStart() override { scriptEnv_.Call("Start"); }
  void OnDisable() override { scriptEnv_.Call("OnDisable"); }
  void OnDestroy() override { std::exchange(scriptEnv_, {}).Call("OnDestroy"); }
};

}  // namespace brenix
