/*
 * Narrows the base raycaster to one hit, relying on GraphicsAt() to list the front-most graphic
 * first.
 */
#include "widgets/ui_raycaster.h"

namespace brenix {
namespace {

const RegisterComponent<UIRaycaster> kRegistered;

}  // namespace

void UIRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  const std::vector<Graphic*> graphics = GraphicsAt(event.position);
  if (!graphics.empty()) AppendHit(*graphics.front(), event.position, hits);
}

Camera* UIRaycaster::EventCamera() {
  // A destroyed camera empties the handle, so the next call searches again.
  if (!targetCamera_) targetCamera_ = GraphicRaycaster::EventCamera();
  return targetCamera_.Get();
}

}  // namespace brenix
