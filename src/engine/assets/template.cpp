/*
 * Turns template files into assets that keep the parsed tree together with the finder, so that
 * each later copy looks up its assets through the finder the template was built with.
 */
#include "engine/assets/template.h"

namespace brenix {
namespace {

AssetBuilder DecodeTemplate(AssetSource source) {
  return [root = ParseTemplate(source.bytes), checkOnly = source.checkOnly](const AssetFinder& findAsset) mutable {
    // The trial copy reads root, so it must be made before root is moved away below. It is
    // inactive and gone again before the builder returns.
    if (checkOnly) Instantiate(root, findAsset, {.active = false}).DestroyNow();
    return AssetList{std::make_shared<Template>(std::move(root), findAsset)};
  };
}

const RegisterAssetKind kRegistered({".prefab", ".scene"}, DecodeTemplate);

void CollectNames(const ObjectRecord& object, std::string_view componentType, std::string_view field,
                  std::vector<std::string>& names) {
  for (const ComponentRecord& component : object.components) {
    if (component.type != componentType) continue;
    const auto value = component.fields.find(field);
    if (value != component.fields.end() && value->second.Is(Value::Kind::Text)) names.push_back(value->second.AsText());
  }
  for (const ObjectRecord& child : object.children) CollectNames(child, componentType, field, names);
}

}  // namespace

SceneObject& Template::Instantiate(Placement placement) const {
  if (!IsAlive()) Fail("the template {} has been unloaded", Name());
  if (!placement.name) placement.name = Name() + "(Clone)";
  return brenix::Instantiate(root_, findAsset_, placement);
}

AssetList Template::AssetsOf(std::string_view componentType, std::string_view field) const {
  std::vector<std::string> names;
  CollectNames(root_, componentType, field, names);
  AssetList assets;
  for (const std::string& name : names) {
    // A name that finds nothing is skipped, and one used by two components gives its asset twice.
    if (auto asset = findAsset_(name, IsAssetOf<Asset>)) assets.push_back(std::move(asset));
  }
  return assets;
}

// With the tree empty, AssetsOf collects no names and so never calls the cleared finder.
void Template::OnDestroy() {
  root_ = {};
  findAsset_ = nullptr;
}

}  // namespace brenix
