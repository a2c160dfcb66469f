#include "engine/assets/built_in.h"

#include "engine/assets/template.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"

namespace brenix::BuiltIn {
namespace {

struct BuiltInBundle {
  std::shared_ptr<Bundle> bundle = Bundle::OpenNow(PackageFolder() + "/" + kBundleName);
};

std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

}  // namespace

std::shared_ptr<Bundle> GetBundle() { return Shared<BuiltInBundle>().bundle; }

std::optional<std::string> ReadText(std::string_view name) {
  const auto asset = Load<TextAsset>(name);
  return asset ? std::optional(asset->Text()) : std::nullopt;
}

SceneObject& Instantiate(std::string_view templateName, const Placement& placement) {
  const auto found = Load<Template>(templateName);
  if (!found) Fail("the package has no built-in template {}", templateName);
  return found->Instantiate(placement);
}

bool HasScene(const std::string& name) { return Load<Template>(ScenePath(name)) != nullptr; }

void LoadScene(const std::string& name) {
  if (!HasScene(name)) Fail("the package has no scene {}", name);
  Scene::Current().Replace(name, [name] {
    // The objects are made as one tree, so that they can refer to each other.
    Transform& holder = Instantiate(ScenePath(name)).GetTransform();
    while (holder.ChildCount() > 0) holder.GetChild(0).SetParent(nullptr, false);
    holder.Owner().DestroyNow();
  });
}

}  // namespace brenix::BuiltIn
