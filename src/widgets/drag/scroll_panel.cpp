/*
 * Supplies the steps of a drag and leaves their order to the subclass. The start of a drag records
 * where pointer and content were, and DraggedPosition measures from there. In its frame update the
 * subclass calls TrackVelocity during a drag or Coast after it, and must then store prevPosition_,
 * which the next measurement needs.
 */
#include "widgets/drag/scroll_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/fields.h"
#include "engine/ui/screen_space.h"

namespace brenix {
namespace {

// In units a second.
constexpr float kSlowestCoasting = 1;
// How quickly the velocity follows a drag, per second.
constexpr float kTrackingRate = 10;
// Boxes that went through world space miss each other by less than this.
constexpr float kEdgeTolerance = 0.005f;

}  // namespace

void ScrollPanel::OnInitializePotentialDrag(PointerEvent& event) {
  if (event.IsPrimary()) StopMovement();
}

void ScrollPanel::OnBeginDrag(PointerEvent& event) {
  if (!event.IsPrimary() || !IsActive()) return;
  pointerStart_ = ScreenPointToLocal(ViewRect(), event.position, event.pressCamera.Get()).value_or(Vec2(0));
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollPanel::OnEndDrag(PointerEvent& event) {
  if (event.IsPrimary()) dragging_ = false;
}

void ScrollPanel::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("content", content);
  fields("viewport", viewport);
  fields("decelerationRate", decelerationRate);
}

// A panel that is switched off under the finger never hears the drag end.
void ScrollPanel::OnDisable() {
  dragging_ = false;
  StopMovement();
}

Rect ScrollPanel::BoundsOf(const LayoutRect& rect) const {
  const Mat4 toView = ViewRect().WorldToLocal();
  // Starts inside out, so that the first corner sets both ends. All corners are compared because a
  // rotated rectangle can have its extremes at any of them.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec3& corner : rect.WorldCorners()) {
    const Vec2 point = toView * Vec4(corner, 1);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

Rect ScrollPanel::ContentBounds() const {
  const Rect box = BoundsOf(*content);
  // A content of height 60 in a view of 100 has an excess of 40. With pivot y 1 all of it goes
  // below, so the content rests at the top edge.
  const Vec2 excess = glm::max(ViewBounds().Size() - box.Size(), 0.0f);
  return Rect::Between(box.Min() - excess * content->Pivot(), box.Max() + excess * (1.0f - content->Pivot()));
}

Vec2 ScrollPanel::OffsetIntoView(int axis, Vec2 delta) const {
  const Rect view = ViewBounds();
  const Rect box = ContentBounds();
  // For a view from 0 to 100 and a box from 0 to 300, a delta of 20 upwards leaves a gap of 20
  // below and gives the offset -20. The box is at least as large as the view, so both gaps cannot
  // be positive at once.
  const float gapBelow = (box.Min() + delta - view.Min())[axis];
  const float gapAbove = (view.Max() - box.Max() - delta)[axis];
  Vec2 offset(0);
  if (gapBelow > kEdgeTolerance) offset[axis] = -gapBelow;
  if (gapAbove > kEdgeTolerance) offset[axis] = gapAbove;
  return offset;
}

std::optional<Vec2> ScrollPanel::DraggedPosition(const PointerEvent& event) const {
  const auto pointer = ScreenPointToLocal(ViewRect(), event.position, event.pressCamera.Get());
  if (!pointer) return std::nullopt;
  return contentStartPosition_ + *pointer - pointerStart_;
}

float ScrollPanel::Coast(int axis, float seconds) {
  // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is 135
  // after a second, however many frames that took.
  velocity[axis] *= std::pow(decelerationRate, seconds);
  // Negated so that a velocity that is not a number also ends as 0.
  if (!(std::abs(velocity[axis]) >= kSlowestCoasting)) velocity[axis] = 0;
  return velocity[axis] * seconds;
}

void ScrollPanel::TrackVelocity(float seconds) {
  if (seconds <= 0) return;
  const Vec2 measured = (content->AnchoredPosition() - prevPosition_) / seconds;
  // A frame of 0.02 seconds takes a fifth of the measured speed, so one jerky frame hardly shows.
  // The cap keeps frames beyond 0.1 seconds from overshooting.
  velocity = Lerp(velocity, measured, std::min(seconds * kTrackingRate, 1.0f));
}

}  // namespace brenix
