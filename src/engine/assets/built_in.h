// The resources that come with the application and can be read at once, before any content is loaded. A resource is
// named by its path below builtin/, without the extension: "config", "Prefabs/start".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"

namespace brenix::BuiltIn {

inline constexpr const char* kBundleName = "builtin";

// Null in a package without one.
std::shared_ptr<Bundle> GetBundle();

// Null when there is no such resource of that kind.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
  const auto bundle = GetBundle();
  return bundle ? bundle->LoadNow<T>(name) : nullptr;
}

std::optional<std::string> ReadText(std::string_view name);

// Fails when there is no such template.
SceneObject& Instantiate(std::string_view templateName, const Placement& placement = {});

bool HasScene(const std::string& name);
// Once this frame has ended, replaces the scene by the objects of "Scenes/NAME". Fails when there is no such scene.
void LoadScene(const std::string& name);

}  // namespace brenix::BuiltIn
