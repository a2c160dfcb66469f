/*
 * Keeps the scale and the factor in one shared record and gives the clock their product. Each
 * setter applies its new value together with the other's current one, so changing either keeps
 * both.
 */
#include "core/time/internal_time.h"

#include "engine/base/application.h"

namespace brenix::InternalTime {
namespace {

struct Scales {
  float scale = 1;
  float factor = 1;
};

// The clock goes first, since it may refuse the product.
void Apply(Scales scales) {
  GetClock().SetTimeScale(scales.scale * scales.factor);
  Shared<Scales>() = scales;
}

}  // namespace

float timeScale() { return Shared<Scales>().scale; }
void SetTimeScale(float scale) { Apply({scale, timeScalefactor()}); }
float timeScalefactor() { return Shared<Scales>().factor; }
void SetTimeScalefactor(float factor) { Apply({timeScale(), factor}); }

// When the clock reports 0.02 s and the factor is 2, scripts get 0.04 s.
float deltaTime() { return GetClock().DeltaTime() * timeScalefactor(); }
float unscaledDeltaTime() { return GetClock().UnscaledDeltaTime() * timeScalefactor(); }
float DeltaTime(bool ignoreTimeScale) { return ignoreTimeScale ? unscaledDeltaTime() : deltaTime(); }

}  // namespace brenix::InternalTime
