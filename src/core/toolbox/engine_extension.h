// Operations on a scene object's whole tree, which scripts call as methods of the object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace brenix {

class Text;

namespace EngineExtension {

inline constexpr float FAR_AWAY_DISTANCE = 90000;

// At the frame's end.
void DestroyAllChildren(Transform& parent);

// These two reach the object and its active descendants.
void ChangeAllChildrenLayer(SceneObject& parent, std::string_view layerName);
// What is not given stays as it is.
void ChangeAllChildrenSorting(SceneObject& parent, const std::optional<std::string>& layerName,
                              std::optional<int> sortingOrder);

// Hides an object behind the camera, which is cheaper than deactivating it.
void MoveToFarAwayPos(Transform& target);
void MoveBackFromFarAwayPos(Transform& target);

}  // namespace EngineExtension

namespace UiExtension {

// "2/3", in red while the count falls short and in black otherwise.
void SetItemCount(Text& text, int count, int requirement);

}  // namespace UiExtension
}  // namespace brenix
