#include "core/toolbox/utils_time.h"

#include "core/time/internal_time.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"

namespace brenix::Utils {
namespace {

Routine CallAfter(float seconds, ActionDelegate action) {
  co_await Seconds(seconds);
  action();
}

Routine ReportInSteps(int count, progressDelegate handler) {
  handler(0);
  for (int done = 0; done < count;) {
    co_await NextFrame();
    handler(static_cast<float>(++done) / static_cast<float>(count));
  }
}

}  // namespace

void SetTimeScale(float scale) {
  InternalTime::SetTimeScale(scale);
  GetClock().fixedStep *= scale;
}

float AlphaBydeltaTime(float damp) { return Clamp01(InternalTime::deltaTime() * damp); }

void WaitFor(Behaviour& mb, float sec, ActionDelegate onTime) { mb.StartRoutine(CallAfter(sec, std::move(onTime))); }

Routine TimeLerp01(float duringSec, bool userRealTime, progressDelegate handler, bool force01,
                   ActionDelegate onFinish) {
  const auto now = [userRealTime] { return userRealTime ? GetClock().RealTime() : GetClock().Time(); };
  const double start = now();
  // A duration of nothing is over after the first report.
  for (double progress = 0; progress <= 1; progress = duringSec > 0 ? (now() - start) / duringSec : 2) {
    handler(static_cast<float>(progress));
    co_await NextFrame();
  }
  if (force01) handler(1);
  onFinish();
}

Routine NLerp01(int nCnt, progressDelegate handler) {
  if (nCnt < 1) Fail("At least one step is needed, not {}", nCnt);
  return ReportInSteps(nCnt, std::move(handler));
}

}  // namespace brenix::Utils
