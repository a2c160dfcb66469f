// A position from 0 to 1, shown by a handle whose length stands for the share of the content that is in view.
#pragma once

#include "engine/ui/controls/track_control.h"

namespace brenix {

class ScrollBar : public TrackControl {
 public:
  float GetValue() const { return value_; }
  // Not held to 0 and 1, so that an overstretched list hears its own position back and is left to spring home.
  void SetValue(float value);
  // The handle's share of the track.
  float Size() const { return size_; }
  void SetSize(float size);

  void Fields(FieldList& fields) override;

 private:
  void ShowValue() override;
  float HandleCentre() const override { return Clamp01(value_) * (1 - size_) + size_ / 2; }
  void MoveHandleCentre(float fraction) override;

  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace brenix
