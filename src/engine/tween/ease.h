// The easing curves of tweens. Scripts and templates name them by number, so the order is fixed.
#pragma once

namespace brenix {

// clang-format off
enum class Ease {
  Unset, Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

// Fails for a number that names no ease.
void RequireKnownEase(Ease ease);

// How far along its way a value is when `fraction` of its time has passed: 0 at 0 and 1 at 1, with overshoots between.
// Unset is out-quad. A flash goes there, back and there again.
float Eased(Ease ease, float fraction);

}  // namespace brenix
