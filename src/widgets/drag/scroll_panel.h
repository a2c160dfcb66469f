// What the scroll list and the drag view share: a content that is dragged behind a viewport and coasts when let go.
// Boxes are in the viewport's space, and the motion is in real time, so that a paused game still scrolls.
#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace brenix {

class ScrollPanel : public Behaviour, public DragHandler {
 public:
  bool IsActive() const { return IsActiveAndEnabled() && content; }
  void StopMovement() { velocity = Vec2(0); }

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  Handle<LayoutRect> content;
  // Without one, the panel's own rectangle serves.
  Handle<LayoutRect> viewport;
  // The share of the velocity that is left after a second.
  float decelerationRate = 0.135f;
  // In units a second.
  Vec2 velocity{0};

 protected:
  void OnDisable() override;

  LayoutRect& ViewRect() const { return viewport ? *viewport : GetLayoutRect(); }
  Rect ViewBounds() const { return ViewRect().GetRect(); }
  Rect BoundsOf(const LayoutRect& rect) const;
  // Widened about the content's pivot to at least the viewport's size.
  Rect ContentBounds() const;
  // What would bring the content, once moved by `delta`, back over the viewport on one axis.
  Vec2 OffsetIntoView(int axis, Vec2 delta = Vec2(0)) const;

  // Where the pointer wants the content. Nothing when it points beside the viewport's plane.
  std::optional<Vec2> DraggedPosition(const PointerEvent& event) const;
  // Slows down on one axis, and answers the way made in that time.
  float Coast(int axis, float seconds);
  // Follows the speed of the drag, which is what the content coasts with afterwards.
  void TrackVelocity(float seconds);

  bool dragging_ = false;
  Vec2 contentStartPosition_{0};
  Vec2 prevPosition_{0};

 private:
  Vec2 pointerStart_{0};
};

}  // namespace brenix
