/*
 * Runs the script named by a component in an environment of its own and forwards the component's
 * life cycle to the script's hooks.
 */
#include "content/scripts/lua_behaviours.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<LuaComponent> kComponentRegistered;
const RegisterComponent<LuaBehaviour> kBehaviourRegistered;

}  // namespace

void ScriptedBehaviour::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("luaName", luaName);
}

void ScriptedBehaviour::RunScript(const char* firstHook) {
  if (luaName.empty()) return;
  scriptEnv_ = ScriptEnvironment(*this);
  // The first hook is called only if the script ran.
  if (scriptEnv_.Run(luaName + ".lua", luaName)) scriptEnv_.Call(firstHook);
}

void LuaComponent::DoAnimation(float delta, DoActionDelegate action) { StartRoutine(Repeat(delta, std::move(action))); }

// The delegate is taken by value, so it lives in the routine across the waits.
Routine LuaComponent::Repeat(float delta, DoActionDelegate action) {
  while (Enabled()) {
    action();
    co_await Seconds(delta);
  }
}

}  // namespace brenix
