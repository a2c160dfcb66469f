// A number between two limits, shown by a fill and a handle, both optional. Not interactable, it is a progress bar.
#pragma once

#include "engine/ui/controls/track_control.h"

namespace brenix {

class Slider : public TrackControl {
 public:
  float GetValue() const { return value_; }
  // Held between the limits.
  void SetValue(float value);
  float MinValue() const { return minValue_; }
  void SetMinValue(float value);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  // 0 at the lower limit and 1 at the upper.
  float Fraction() const;
  void SetFraction(float fraction) { SetValue(Lerp(minValue_, maxValue_, fraction)); }

  LayoutRect* FillRect() const { return fill_.Get(); }
  void SetFillRect(LayoutRect* fill);

  void Fields(FieldList& fields) override;
  void OnFieldsLoaded() override { value_ = Allowed(value_); }

 private:
  void ShowValue() override;
  LayoutRect* LeadingPart() const override { return HandleRect() ? HandleRect() : FillRect(); }
  float HandleCentre() const override { return Fraction(); }
  void MoveHandleCentre(float fraction) override { SetFraction(fraction); }

  float Allowed(float value) const;

  Handle<LayoutRect> fill_;
  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
};

}  // namespace brenix
