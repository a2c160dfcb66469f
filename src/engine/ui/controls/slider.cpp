/*
 * Holds a number between two limits and shows it as a fill from the track's start and a handle at
 * the same fraction. A change of limits or rounding sends the present value through SetValue
 * again, so it is held, shown and reported in one place.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>
#include <utility>

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<Slider> kRegistered;

}  // namespace

void Slider::SetValue(float value) {
  const float previous = std::exchange(value_, Allowed(value));
  ShowValue();
  // Compares what was kept, not what was asked: with an upper limit of 1, going from 1 to 5 raises
  // nothing.
  if (value_ != previous) onValueChanged(value_);
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  SetValue(value_);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

float Slider::Fraction() const { return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0; }

void Slider::SetFillRect(LayoutRect* fill) {
  fill_ = fill;
  ShowValue();
}

void Slider::Fields(FieldList& fields) {
  TrackControl::Fields(fields);
  fields("fill", fill_);
  fields("value", value_);
  fields("minValue", minValue_);
  fields("maxValue", maxValue_);
  fields("wholeNumbers", wholeNumbers_);
}

void Slider::ShowValue() {
  Span(FillRect(), 0, Fraction());
  // Equal ends pin the handle's anchors to one point along the track.
  Span(HandleRect(), Fraction(), Fraction());
}

// In this order, what is no number (a script's 0 of 0) becomes the lower limit.
float Slider::Allowed(float value) const {
  return std::fmin(std::fmax(wholeNumbers_ ? std::round(value) : value, minValue_), maxValue_);
}

}  // namespace brenix
