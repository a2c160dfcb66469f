// A tree of scene objects written down as values, which is what a template holds, and the making of objects from it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace brenix {

// A record of type "Transform" (position, rotation, scale) or "LayoutRect" (those, and anchorMin, anchorMax, pivot,
// anchoredPosition, sizeDelta) describes the transform that the object has anyway.
struct ComponentRecord {
  std::string type;
  ValueMap fields;
};

struct ObjectRecord {
  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  std::vector<ComponentRecord> components;
  std::vector<ObjectRecord> children;
};

// Answers null when it knows no wanted asset of that name.
using AssetFinder = std::function<std::shared_ptr<Asset>(const std::string& name, ObjectFilter wanted)>;

struct Placement {
  // The new object keeps its local values under it.
  Transform* parent = nullptr;
  // In place of the root's own flag and name. No behaviour's hook runs in a tree that is made inactive.
  std::optional<bool> active;
  std::optional<std::string> name;
};

// Behaviours are created only once every field of the tree is set. Fails, naming the object, component and field and
// leaving nothing behind, on an unknown component or field, a value of the wrong kind or a dangling reference.
SceneObject& Instantiate(const ObjectRecord& record, const AssetFinder& findAsset, const Placement& placement = {});

// A copy of a tree and its saved fields, named as the original with "(Clone)" added. References into the tree lead into
// the copy.
SceneObject& Clone(SceneObject& original, const Placement& placement = {});

}  // namespace brenix
