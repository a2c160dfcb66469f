// Assets that are written by hand as JSON, with comments allowed, and whose members are saved fields.
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset_kind.h"

namespace brenix {

// Keeps the order of members. Throws, naming the place, unless the text is an object in which no name is used twice.
nlohmann::ordered_json ParseDescriptionJson(std::string_view text);
Value JsonToValue(const nlohmann::ordered_json& json);
// Both in one: a map.
Value ParseDescription(std::string_view text);

// The references of a description, which can lead to assets but not into a scene.
class AssetFields : public FieldSource {
 public:
  explicit AssetFields(const AssetFinder& findAsset) : findAsset_(findAsset) {}

  Object* FindObject(const Value& reference, ObjectFilter wanted) override;
  std::shared_ptr<Asset> FindAsset(const std::string& name, ObjectFilter wanted) override;

 private:
  const AssetFinder& findAsset_;
};

// Any struct with saved fields.
template <class T>
void LoadDescription(T& subject, const Value& description, const AssetFinder& findAsset) {
  AssetFields source(findAsset);
  FieldList::Load(subject, description.AsMap(), source);
}

// The decoder of a data object, an asset that is no more than its saved fields:
// `const RegisterAssetKind kRegistered({".sprites"}, DecodeDataObject<SpriteAsset>);`
template <class T>
AssetBuilder DecodeDataObject(AssetSource source) {
  return [description = ParseDescription(source.bytes)](const AssetFinder& findAsset) {
    const auto asset = std::make_shared<T>();
    LoadDescription(*asset, description, findAsset);
    return AssetList{asset};
  };
}

}  // namespace brenix
