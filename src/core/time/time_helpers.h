// Small objects about time that scripts make and drive themselves.
#pragma once

#include <vector>

#include "core/callbacks.h"

namespace brenix {

// Slow motion that lasts until every request for it has been withdrawn.
class SlowTime : public Object {
 public:
  explicit SlowTime(float scale) : scale_(scale) {}

  void SlowOne();
  void StopOne();
  void Clear();

  float Scale() const { return scale_; }
  int ScaleCnt() const { return scaleCnt_; }
  bool IsRunning() const { return scaleCnt_ > 0; }

 private:
  float scale_;
  int scaleCnt_ = 0;
};

// Ready at once, and then whenever the interval of real time has passed since it last said so.
class EveryDeltaTime : public Object {
 public:
  explicit EveryDeltaTime(float intervalSec) : intervalSec_(intervalSec) {}

  bool IsReady();

 private:
  float intervalSec_;
  double lastRunTime_ = -1e10;
};

// Ready at exactly one call in every period.
class EveryNTime : public Object {
 public:
  // A slot outside the period, or none, is drawn at random.
  explicit EveryNTime(int period, int triger = -1);

  bool IsReady();

 private:
  int maxN_;
  int trigerN_;
  int cnt_ = 0;
};

// Tells where a rising animation time lies among windows of frames. Made from unusable windows, it logs why and
// answers Ended.
class FrameTest : public Object {
 public:
  enum class Type { FirstEnable, FirstDisable, Enable, Disable, Ended };

  FrameTest(float startFrame, float endFrame, float frameRate);
  FrameTest(const std::vector<float>& startFrame, const std::vector<float>& endFrame, float frameRate);

  Type Test(float nowT, bool useAniStateTime);
  void Clear() { lastId_ = 0; }

 private:
  void Build(const std::vector<float>& starts, const std::vector<float>& ends, float frameRate);

  // In seconds. Interval i lies between points i and i + 1, and the odd ones are the windows.
  std::vector<float> points_;
  int lastId_ = 0;
};

// A frame-rate meter that pauses while the game is slowed. Its owner calls Update once a frame.
class PausableFPSDetector : public Object {
 public:
  void Update();
  void Clear();

  // -1 until time has been counted.
  float FPS() const { return accSec_ == 0 ? -1 : static_cast<float>(frame_) / accSec_; }
  float AccSec() const { return accSec_; }

 private:
  int frame_ = 0;
  float accSec_ = 0;
};

struct TimeLerp01Info : Object {
  float duringTime = 0;
  bool useRealTime = false;
  progressDelegate handler;
};

}  // namespace brenix
