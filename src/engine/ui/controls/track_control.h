// What sliders and scroll bars share: a value that runs along a rectangle in one direction, and follows the pointer.
#pragma once

#include <optional>

#include "engine/ui/controls/selectable.h"

namespace brenix {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class TrackControl : public Selectable, public DragHandler {
 public:
  TrackDirection Direction() const { return direction_; }
  void SetDirection(TrackDirection direction);
  // It moves along its parent's rectangle, which is the track.
  LayoutRect* HandleRect() const { return handle_.Get(); }
  void SetHandleRect(LayoutRect* handle);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  Event<float> onValueChanged;

 protected:
  void OnEnable() override;

  // Anchors a part between two fractions of its parent, counted in the control's direction.
  void Span(LayoutRect* part, float from, float to) const;

 private:
  virtual void ShowValue() = 0;
  // The part whose parent is the track; without one, the control's own rectangle is.
  virtual LayoutRect* LeadingPart() const { return HandleRect(); }
  // Where the middle of the handle is, and where the pointer wants it, as fractions of the track.
  virtual float HandleCentre() const = 0;
  virtual void MoveHandleCentre(float fraction) = 0;

  int Axis() const { return direction_ < TrackDirection::BottomToTop ? 0 : 1; }
  bool IsReversed() const;
  std::optional<float> FractionAt(const PointerEvent& event) const;

  TrackDirection direction_ = TrackDirection::LeftToRight;
  Handle<LayoutRect> handle_;
  // From the handle's middle to where it was grabbed, so that it does not jump under the finger.
  float grip_ = 0;
};

}  // namespace brenix
