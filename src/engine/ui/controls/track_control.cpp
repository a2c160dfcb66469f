/*
 * Turns pointer positions into fractions of a track, and fractions into anchors, while the derived
 * control decides what value a fraction stands for. Presses and drags run through FractionAt to
 * MoveHandleCentre. Reversed directions are flipped here both ways, so derived controls count from
 * the track's start.
 */
#include "engine/ui/controls/track_control.h"

#include "engine/scene/fields.h"
#include "engine/ui/screen_space.h"

namespace brenix {

void TrackControl::SetDirection(TrackDirection direction) {
  direction_ = direction;
  ShowValue();
}

void TrackControl::SetHandleRect(LayoutRect* handle) {
  handle_ = handle;
  ShowValue();
}

void TrackControl::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const std::optional<float> fraction = FractionAt(event);
  if (!fraction) return;
  const bool onHandle = handle_ && ContainsScreenPoint(*handle_, event.position, event.pressCamera.Get());
  // A handle centred at 0.5 and grabbed at 0.53 has a grip of 0.03, so a drag to 0.73 asks for
  // 0.7.
  grip_ = onHandle ? *fraction - HandleCentre() : 0;
  if (!onHandle) MoveHandleCentre(*fraction);
}

void TrackControl::OnDrag(PointerEvent& event) {
  if (const std::optional<float> fraction = FractionAt(event)) MoveHandleCentre(*fraction - grip_);
}

void TrackControl::Fields(FieldList& fields) {
  Selectable::Fields(fields);
  fields("direction", direction_);
  fields("handle", handle_);
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void TrackControl::Span(LayoutRect* part, float from, float to) const {
  if (!part) return;
  Vec2 min{0}, max{1};
  // Reversed, a span from 0 to 0.3 becomes 0.7 to 1. The other axis keeps the full 0 to 1.
  min[Axis()] = IsReversed() ? 1 - to : from;
  max[Axis()] = IsReversed() ? 1 - from : to;
  part->Place(min, max, part->AnchoredPosition(), part->SizeDelta());
}

bool TrackControl::IsReversed() const {
  return direction_ == TrackDirection::RightToLeft || direction_ == TrackDirection::TopToBottom;
}

std::optional<float> TrackControl::FractionAt(const PointerEvent& event) const {
  if (!event.IsPrimary() || !TakesInput()) return std::nullopt;
  const LayoutRect* part = LeadingPart();
  const LayoutRect& track = part && part->Parent() ? part->Parent()->GetLayoutRect() : GetLayoutRect();
  const std::optional<Vec2> point = ScreenPointToLocal(track, event.position, event.pressCamera.Get());
  const float length = track.Size()[Axis()];
  if (!point || length <= 0) return std::nullopt;
  // Not clamped: a pointer beyond the track gives less than 0 or more than 1, and MoveHandleCentre
  // has to cope with that.
  const float fraction = (*point - track.GetRect().Min())[Axis()] / length;
  return IsReversed() ? 1 - fraction : fraction;
}

}  // namespace brenix
