/*
 * Tests a point against the masks around an object, and gives the box that clips the drawing.
 */
#include "engine/ui/clip_mask.h"

#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"

namespace brenix {
namespace {

const RegisterComponent<ClipMask> kRegistered;

}  // namespace

bool ClipMask::LetsThrough(const SceneObject& object, Vec2 screenPoint, const Camera* camera) {
  for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    const auto* mask = node->Owner().GetComponent<ClipMask>();
    if (mask && mask->Enabled() && !ContainsScreenPoint(mask->GetLayoutRect(), screenPoint, camera)) return false;
    const auto* canvas = node->Owner().GetComponent<Canvas>();
    // Checked after the mask, so a mask on the overriding canvas's own object still counts, as it
    // does in drawing.
    if (canvas && canvas->OverrideSorting()) break;
  }
  return true;
}

Rect ClipMask::WorldBounds() const {
  const auto corners = GetLayoutRect().WorldCorners();
  // Starts from a corner, not from zero, which would stretch the box to the origin.
  Vec3 min = corners[0], max = corners[0];
  for (const Vec3& corner : corners) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return Rect::Between(min, max);
}

}  // namespace brenix
