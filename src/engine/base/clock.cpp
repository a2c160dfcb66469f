/*
 * Measures seconds from one offset, to which a running clock adds the steady clock and a manual
 * one adds nothing. BeginFrame samples that time once, and the frame's values hold until it is
 * called again. AwaitNextFrame counts from the same sample, so it belongs after the frame's work.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/application.h"
#include "engine/base/error.h"

namespace brenix {
namespace {

// After a stall, the game goes on from where it was instead of skipping whole animations.
constexpr double kLongestStep = 0.25;

using FloatSeconds = std::chrono::duration<double>;

double SteadySeconds() { return FloatSeconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

int64_t SystemMilliseconds() {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(bool manual)
    : manual_(manual), offset_(manual ? 0 : -SteadySeconds()), calendarOffset_(manual ? SystemMilliseconds() : 0) {}

double Clock::RealTime() const { return offset_ + (manual_ ? 0 : SteadySeconds()); }

int64_t Clock::UnixMilliseconds() const {
  return calendarOffset_ + (manual_ ? std::llround(offset_ * std::milli::den) : SystemMilliseconds());
}

void Clock::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) Fail("the time scale must be 0 or more, not {}", scale);
  timeScale_ = scale;
}

void Clock::BeginFrame() {
  const double elapsed = RealTime() - unscaledTime_;
  unscaledTime_ += elapsed;
  // The cap comes before the scale: a 2 s stall at scale 0.5 plays 0.25 * 0.5 = 0.125 s, while the
  // unscaled delta stays 2. Manual steps are not capped.
  const double played = (manual_ ? elapsed : std::min(elapsed, kLongestStep)) * timeScale_;
  time_ += played;
  unscaledDeltaTime_ = static_cast<float>(elapsed);
  deltaTime_ = static_cast<float>(played);
  ++frameCount_;
}

void Clock::AwaitNextFrame() const {
  if (targetFrameRate <= 0) return;
  // A late frame makes this negative, which returns at once.
  std::this_thread::sleep_for(FloatSeconds(unscaledTime_ + 1.0 / targetFrameRate - RealTime()));
}

Clock& GetClock() { return Application::Current().GetClock(); }

}  // namespace brenix
