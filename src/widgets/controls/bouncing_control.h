// What buttons and toggles share: when a press or a release counts, when the two make a click, and the bounce, the
// sound and the materials with which they answer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/controls/selectable.h"

namespace brenix {

class Debounce;

inline constexpr const char* kDefaultClickSound = "sound_hint";

class BouncingControl : public Selectable, public SubmitHandler {
 public:
  // In real seconds, between two presses, two releases or two clicks on any controls of one class.
  static constexpr double Click_Interval = 0.1;

  void Fields(FieldList& fields) override;

  std::string ClickSoundName = kDefaultClickSound;
  // The pointer's travel, in screen pixels, from which on a release is no click.
  float distance = 60;

 protected:
  // Each answers whether the event counts, and if so has shown the control's pressed or normal tint.
  bool AcceptPress(PointerEvent& event, const Debounce& presses);
  bool AcceptRelease(PointerEvent& event, const Debounce& releases);
  bool IsClick(const PointerEvent& release) const;

  void ScaleTo(Vec3 scale);
  void Bounce(Vec3 peak, Vec3 rest);

  // Only an image takes a named material; an empty name clears that of any graphic.
  static void ChangeMaterial(Graphic* graphic, const std::string& materialName);

  static constexpr float kPressedScale = 0.9f;
  static constexpr float kPeakScale = 1.1f;

 private:
  // Takes back the pressed look, also after a release that does not count.
  virtual void ShowReleased() = 0;

  void Play(TweenPtr scaling);

  TweenPtr scaling_;
  Vec2 pressPos_{0};
  int64_t releaseFrame_ = -1;
  bool held_ = false;
};

}  // namespace brenix
