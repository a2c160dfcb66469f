// A tree of scene objects as an asset, from which any number of copies can be made. docs/content.md gives the format.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_kind.h"

namespace brenix {

// Throws, naming the object, on text that is no template. Components and fields are checked only by instantiating.
ObjectRecord ParseTemplate(std::string_view text);

class Template : public Asset {
 public:
  Template(ObjectRecord root, AssetFinder findAsset) : root_(std::move(root)), findAsset_(std::move(findAsset)) {}

  // Unless the placement names it, the copy has the template's name with "(Clone)" added.
  SceneObject& Instantiate(Placement placement = {}) const;

  // The assets that one field names in all components of one type, wherever they are in the tree.
  AssetList AssetsOf(std::string_view componentType, std::string_view field) const;

 private:
  void OnDestroy() override;

  ObjectRecord root_;
  AssetFinder findAsset_;
};

}  // namespace brenix
