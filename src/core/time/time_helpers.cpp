/*
 * Implements helpers that hold their own counters and move on only when their owner calls them; no
 * routine runs behind them. Slow motion counts requests, the two IsReady checks count time or
 * calls, and FrameTest remembers the last interval it found, so the result of a call depends on
 * the calls before it.
 */
#include "core/time/time_helpers.h"

#include <limits>

#include "core/time/internal_time.h"
#include "core/toolbox/utils_time.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace brenix {

void SlowTime::SlowOne() {
  Utils::SetTimeScale(scale_);
  ++scaleCnt_;
}

void SlowTime::StopOne() {
  // Without this the count could fall to -1; the next request and its withdrawal would then go to
  // 0 and back to -1, and never restore the scale.
  if (scaleCnt_ == 0) return;
  --scaleCnt_;
  if (scaleCnt_ == 0) Utils::SetTimeScale(1);
}

void SlowTime::Clear() {
  scaleCnt_ = 0;
  Utils::SetTimeScale(1);
}

bool EveryDeltaTime::IsReady() {
  const double now = GetClock().RealTime();
  // Compared at the interval's own precision, so that a tenth of a second after is not just short of 0.1f.
  if (static_cast<float>(now - lastRunTime_) < intervalSec_) return false;
  // The next interval starts at this call, not when the last one ran out, so late polls are not
  // made up for.
  lastRunTime_ = now;
  return true;
}

EveryNTime::EveryNTime(int period, int triger)
    : maxN_(std::max(period, 1)), trigerN_(triger >= 0 && triger < maxN_ ? triger : Random::Range(0, maxN_)) {}

// With period 3 and slot 1 the counter reads 0, 1, 2, 0, 1, so the second and the fifth calls are
// ready.
bool EveryNTime::IsReady() { return std::exchange(cnt_, (cnt_ + 1) % maxN_) == trigerN_; }

FrameTest::FrameTest(float startFrame, float endFrame, float frameRate) {
  if (startFrame >= endFrame) {
    Log::Error("StartFrame >= EndFrame");
  } else {
    Build({startFrame}, {endFrame}, frameRate);
  }
}

FrameTest::FrameTest(const std::vector<float>& startFrame, const std::vector<float>& endFrame, float frameRate) {
  if (startFrame.empty()) {
    Log::Error("StartFrame Cnt == 0");
  } else if (startFrame.size() != endFrame.size()) {
    Log::Error("StartFrame Cnt != EndFrame Cnt");
  } else {
    Build(startFrame, endFrame, frameRate);
  }
}

// A window from frame 3 to 6 at 30 frames a second gives the points lowest, 0.1, 0.2 and max, so
// interval 1 is the window. Windows must be in rising order, as Test only searches forwards.
void FrameTest::Build(const std::vector<float>& starts, const std::vector<float>& ends, float frameRate) {
  points_ = {std::numeric_limits<float>::lowest()};
  for (size_t i = 0; i < starts.size(); ++i)
    points_.insert(points_.end(), {starts[i] / frameRate, ends[i] / frameRate});
  points_.push_back(std::numeric_limits<float>::max());
}

FrameTest::Type FrameTest::Test(float nowT, bool useAniStateTime) {
  const int lastInterval = static_cast<int>(points_.size()) - 2;
  // The stretch after the last window answers FirstDisable once and Ended from then on. With no
  // points, `lastInterval` is -2 and the loop below never runs.
  if (lastId_ == lastInterval) return Type::Ended;
  if (!useAniStateTime) nowT /= 2;
  for (int i = lastId_; i <= lastInterval; ++i) {
    if (!(points_[i] <= nowT && nowT <= points_[i + 1])) continue;
    const bool first = std::exchange(lastId_, i) != i;
    if (i % 2 == 1) return first ? Type::FirstEnable : Type::Enable;
    return first ? Type::FirstDisable : Type::Disable;
  }
  return Type::Ended;
}

void PausableFPSDetector::Update() {
  constexpr float kSlowedScale = 0.95f;
  if (InternalTime::timeScale() <= kSlowedScale) return;
  ++frame_;
  accSec_ += InternalTime::deltaTime();
}

void PausableFPSDetector::Clear() {
  frame_ = 0;
  accSec_ = 0;
}

}  // namespace brenix
