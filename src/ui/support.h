// What modules, views and overlays all do with their templates and their scripts.
#pragma once

#include <string>
#include <string_view>

#include "core/script_environment.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace brenix {

// A clone of a cached template, stretched over `parent`. Null when the template is not cached.
SceneObject* CreateStretched(const std::string& templateName, bool active, Transform* parent);
// The same, but it fails when the template is not cached.
SceneObject& RequireStretched(const std::string& templateName, bool active, Transform* parent);

// Gives `self` a new environment, runs the file `stem`.lua in it and calls "DoInit". Script errors are logged. True
// only when there is no such file.
bool StartScript(ScriptEnvironment& script, Object& self, const std::string& stem, const std::string& chunkName);
// With the file named after the object, less any suffix in brackets.
void StartScript(ScriptEnvironment& script, Component& self);

// For the hooks of a life cycle, which must go on whatever the script does. A failed hook answers the default.
template <class R = void, class... Args>
R CallLogged(const ScriptEnvironment& script, std::string_view hook, const Args&... args) {
  if constexpr (std::is_void_v<R>) {
    RunLogged([&] { script.Call(hook, args...); });
  } else {
    R result{};
    RunLogged([&] { result = script.Call<R>(hook, args...); });
    return result;
  }
}

// A script's "Update", which is looked up only once because it runs every frame.
class UpdateHook {
 public:
  void Run(const ScriptEnvironment& script);

 private:
  Delegate<void()> updateAction_;
  bool updateLoaded_ = false;
};

}  // namespace brenix
