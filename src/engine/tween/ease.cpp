#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/base/error.h"

namespace brenix {
namespace {

using Curve = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // Swings a tenth of the way beyond the end.
constexpr float kElasticPeriod = 0.3f;
// Each half of an in-out curve covers half the way, so it swings more to look the same.
constexpr float kHalfBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kHalfElasticPeriod = kElasticPeriod * 1.5f;
constexpr int kFlashLegs = 3;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Spring(float t, float period) { return Expo(t) * std::cos((t - 1) * 2 * kPi / period); }
float Elastic(float t) { return Spring(t, kElasticPeriod); }
float HalfElastic(float t) { return Spring(t, kHalfElasticPeriod); }

float WindUp(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return WindUp(t, kBackOvershoot); }
float HalfBack(float t) { return WindUp(t, kHalfBackOvershoot); }

// A dropped ball played in reverse. The fall takes one unit of time, and each hop half as long as the one before.
float Bounce(float t) {
  constexpr float kFallAndHops = 1 + 1 + 0.5f + 0.25f;
  float time = (1 - t) * kFallAndHops;
  if (time < 1) return 1 - Quad(time);
  time -= 1;
  float hop = 1;
  for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
  return time * (hop - time);
}

struct Family {
  Curve in;
  Curve half = in;
};

// In the order of the enumeration, where each family has its in, out and in-out form.
constexpr std::array<Family, 10> kFamilies = {
    {{Sine}, {Quad}, {Cubic}, {Quart}, {Quint}, {Expo}, {Circ}, {Elastic, HalfElastic}, {Back, HalfBack}, {Bounce}}};

float Flash(Ease legEase, float t) {
  const int leg = static_cast<int>(t * kFlashLegs);
  const float along = Eased(legEase, t * kFlashLegs - leg);
  return leg % 2 == 0 ? along : 1 - along;
}

}  // namespace

void RequireKnownEase(Ease ease) {
  if (ease < Ease::Unset || ease > Ease::InOutFlash) Fail("{} is not the number of an ease", static_cast<int>(ease));
}

float Eased(Ease ease, float fraction) {
  RequireKnownEase(ease);
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  switch (ease) {
    case Ease::Unset: return Eased(Ease::OutQuad, fraction);
    case Ease::Linear: return fraction;
    case Ease::Flash: return Flash(Ease::Linear, fraction);
    case Ease::InFlash: return Flash(Ease::InQuad, fraction);
    case Ease::OutFlash: return Flash(Ease::OutQuad, fraction);
    case Ease::InOutFlash: return Flash(Ease::InOutQuad, fraction);
    default: break;
  }
  enum Form { In, Out, InOut, FormCount };
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family& family = kFamilies[index / FormCount];
  if (index % FormCount == In) return family.in(fraction);
  if (index % FormCount == Out) return 1 - family.in(1 - fraction);
  return fraction < 0.5f ? family.half(2 * fraction) / 2 : 1 - family.half(2 - 2 * fraction) / 2;
}

}  // namespace brenix
