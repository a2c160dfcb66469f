// The application's time: real, and the game's, which is scaled. Seconds count from the application's start.
#pragma once

#include <cstdint>

namespace brenix {

class Clock {
 public:
  // A manual clock stands still until it is advanced.
  explicit Clock(bool manual);

  // Moves during a frame.
  double RealTime() const;
  int64_t UnixMilliseconds() const;

  // As they were when the frame began.
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  int64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  void Advance(double seconds) { offset_ += seconds; }

  void BeginFrame();
  // Sleeps for what is left of this frame's share of a second.
  void AwaitNextFrame() const;

  float fixedStep = 0.02f;
  // 0 or less is unthrottled.
  int targetFrameRate = 60;
  int vSyncCount = 0;

 private:
  bool manual_;
  double offset_ = 0;
  int64_t calendarOffset_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  int64_t frameCount_ = 0;
};

// The current application's.
Clock& GetClock();

}  // namespace brenix
