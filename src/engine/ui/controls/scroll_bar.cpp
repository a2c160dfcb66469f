/*
 * Converts between a scroll position, the handle's share of the track and the place of the
 * handle's middle.
 */
#include "engine/ui/controls/scroll_bar.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<ScrollBar> kRegistered;

}  // namespace

void ScrollBar::SetValue(float value) {
  if (value_ == value) return;
  value_ = value;
  ShowValue();
  onValueChanged(value);
}

void ScrollBar::SetSize(float size) {
  size_ = Clamp01(size);
  ShowValue();
}

void ScrollBar::Fields(FieldList& fields) {
  TrackControl::Fields(fields);
  fields("value", value_);
  fields("size", size_);
}

void ScrollBar::ShowValue() { Span(HandleRect(), HandleCentre() - size_ / 2, HandleCentre() + size_ / 2); }

void ScrollBar::MoveHandleCentre(float fraction) {
  // Undoes HandleCentre: at size 0.2 the middle runs from 0.1 to 0.9, so 0.3 gives 0.25. At size 1
  // the division would be by zero.
  if (size_ < 1) SetValue(Clamp01((fraction - size_ / 2) / (1 - size_)));
}

}  // namespace brenix
