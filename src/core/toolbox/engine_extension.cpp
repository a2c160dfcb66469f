/*
 * Applies one change to an object, its children or its whole tree as it stands at the call;
 * nothing is remembered, so objects added later are not affected.
 */
#include "core/toolbox/engine_extension.h"

#include "engine/base/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/ui/text.h"

namespace brenix {
namespace EngineExtension {

void DestroyAllChildren(Transform& parent) {
  // Goes from last to first, so the indices still to come hold even if a child leaves the list.
  for (int i = parent.ChildCount() - 1; i >= 0; --i) parent.GetChild(i).Owner().DestroyAtFrameEnd();
}

void ChangeAllChildrenLayer(SceneObject& parent, std::string_view layerName) {
  const int layer = static_cast<int>(EnumNamed<Layer>(layerName));
  parent.layer = layer;
  for (const Transform* node : parent.GetComponentsInChildren<Transform>()) node->Owner().layer = layer;
}

void ChangeAllChildrenSorting(SceneObject& parent, const std::optional<std::string>& layerName,
                              std::optional<int> sortingOrder) {
  for (Renderer* renderer : parent.GetComponentsInChildren<Renderer>()) {
    // Only an absent order is skipped; 0 is set like any other.
    if (sortingOrder) renderer->SetSortingOrder(*sortingOrder);
    if (layerName) renderer->SetSortingLayerName(*layerName);
  }
}

// The move is relative, so each one needs exactly one move back: two in a row leave the object
// 180000 away.
void MoveToFarAwayPos(Transform& target) { target.SetPosition(target.Position() - Vec3(0, 0, FAR_AWAY_DISTANCE)); }

void MoveBackFromFarAwayPos(Transform& target) {
  target.SetPosition(target.Position() + Vec3(0, 0, FAR_AWAY_DISTANCE));
}

}  // namespace EngineExtension

void UiExtension::SetItemCount(Text& text, int count, int requirement) {
  constexpr Color kShortfall{1, 0, 0, 1};
  text.SetText(fmt::format("{0}/{1}", count, requirement));
  text.SetColor(count < requirement ? kShortfall : Color::Black());
}

}  // namespace brenix
