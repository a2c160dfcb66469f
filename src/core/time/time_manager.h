// The game's "now", which every server reply sets and real time advances in between, and the timers on top of it.
// Moments and spans of the server's clock are in milliseconds. Each timer is a routine of its own, and none replaces
// another.
#pragma once

#include <cstdint>
#include <string>

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "core/singleton.h"

namespace brenix {

class TimeManager : public SingletonBehaviour<TimeManager> {
 public:
  using OnCountdown = Delegate<void(int64_t targetTime)>;
  using OnUpdateFrame = Delegate<void(float interval)>;
  // True ends a timer without its completion.
  using ForceStopCoroutine = Delegate<bool()>;

  // Runs "TimeManager.lua".
  void init();
  // Leaves the server time and the running timers alone.
  void Clear() override;

  // Since 1970; 0 until the first reply.
  int64_t ServerTime() const { return serverTime_; }
  void SetServerTime(int64_t time);

  // Countdowns on the server's clock. They do not start, and end without a word, when `go` is dead or inactive.
  void FixedIntervalTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished, int64_t targetTime,
                          ForceStopCoroutine forceStopCoroutine);
  void FixedIntervalTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished, int64_t lastTime,
                          int64_t interval, ForceStopCoroutine forceStopCoroutine);
  // An interval of 0 or less calls nothing.
  void FixedIntervalTimerFromCurrent(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished,
                                     int64_t interval, ForceStopCoroutine forceStopCoroutine);
  // To the next time that the clocks of UTC+8 strike the hour `reloadTime`.
  void FixTimeTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished, int reloadTime,
                    ForceStopCoroutine forceStopCoroutine);
  // A step every `step` seconds of game time, instead of every frame.
  void FixedStepTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished, int64_t targetTime,
                      float step, ForceStopCoroutine forceStopCoroutine);

  // In seconds of game time.
  void Timer(float seconds, ActionDelegate onFinished, ForceStopCoroutine forceStopCoroutine = nullptr);
  void UpdateFrame(float interval, OnUpdateFrame onUpdate, ActionDelegate onFinished,
                   ForceStopCoroutine forceStopCoroutine = nullptr);
  void Wait(float sec, ActionDelegate action, ForceStopCoroutine condition = nullptr);
  void WaitForNextFrame(ActionDelegate OnFinished);
  // Waits while the condition holds and `obj` is alive and switched on.
  void Await(Handle<SceneObject> obj, OnBoolActionDelegate condition, ActionDelegate action);

  // Scripts call these, but they cut nothing short.
  void StopTimerPreFrame() {}
  void StopAwait() {}

  std::string checkTimeRemain(int64_t targetTime, bool showDays) const;
  std::string checkTimePass(int64_t eventTime) const;
  std::string checkTimeSend(int64_t sendTime) const;
  std::string checkTimeShow(int64_t milliseconds) const;

 private:
  struct Countdown {
    Handle<SceneObject> owner;
    OnCountdown onUpdate;
    ActionDelegate onFinished;
    int64_t targetTime;
    ForceStopCoroutine forceStop;
  };

  Routine RunClock();
  Routine CountDownEachFrame(Countdown countdown);
  Routine CountDownInSteps(Countdown countdown, float step);
  static bool Step(const Countdown& countdown, int64_t now);

  ScriptEnvironment scriptEnv_;
  int64_t serverTime_ = 0;
  // The real time up to which `serverTime_` has been advanced.
  double lastTime_ = 0;
  bool startSysTime_ = false;
  RoutineHandle clock_;
};

}  // namespace brenix
