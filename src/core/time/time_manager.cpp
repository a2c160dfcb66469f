/*
 * One routine, RunClock, advances the server time, and the countdowns read it. Their public calls
 * reduce every kind of goal to one absolute target and pack it into a Countdown; both countdown
 * loops pass that to Step, which finishes, stops or updates. As the target is fixed at the start,
 * a later SetServerTime changes how long a countdown still runs. Plain delays are free routines
 * that add up the game's delta time and do not look at the server time.
 */
#include "core/time/time_manager.h"

#include "core/time/time_texts.h"

namespace brenix {
namespace {

constexpr int64_t kResetZoneOffset = 8 * kMillisecondsPerHour;

const RegisterComponent<TimeManager> kRegistered;

// Moments come from scripts and servers, so their sums stop at the ends of the range instead of overflowing.
int64_t Clamped(__int128 moment) { return static_cast<int64_t>(std::clamp<__int128>(moment, INT64_MIN, INT64_MAX)); }
int64_t After(int64_t moment, int64_t span) { return Clamped(__int128{moment} + span); }
int64_t SpanBetween(int64_t from, int64_t to) { return Clamped(__int128{to} - from); }

// Moment 0 is 08:00 at UTC+8, so for hour 5 the difference is -3 hours and the result lies 21
// hours ahead. At exactly the reset hour the difference is 0, which gives the next day's reset,
// not the present moment.
int64_t NextDailyReset(int64_t now, int hour) {
  const int64_t sinceMidnight = After(now, kResetZoneOffset) % kMillisecondsPerDay;
  const int64_t untilReset = hour * kMillisecondsPerHour - sinceMidnight;
  return After(now, untilReset > 0 ? untilReset : untilReset + kMillisecondsPerDay);
}

bool IsShown(const Handle<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

// A duration of 0 or less calls onFinished without waiting for a frame or asking forceStop.
Routine CallAfterSeconds(float seconds, ActionDelegate onFinished, TimeManager::ForceStopCoroutine forceStop) {
  for (float elapsed = 0; elapsed < seconds;) {
    if (forceStop()) co_return;
    elapsed += GetClock().DeltaTime();
    co_await NextFrame();
  }
  onFinished();
}

// The end is included, so 0 seconds still brings one update and one frame's wait. For 1 second in
// frames of 0.4 the updates get 0, 0.4 and 0.8, then onFinished follows; onUpdate may never see
// the full duration.
Routine CallEachFrame(float seconds, TimeManager::OnUpdateFrame onUpdate, ActionDelegate onFinished,
                      TimeManager::ForceStopCoroutine forceStop) {
  for (float elapsed = 0; elapsed <= seconds;) {
    if (forceStop()) co_return;
    onUpdate(elapsed);
    elapsed += GetClock().DeltaTime();
    co_await NextFrame();
  }
  onFinished();
}

Routine CallNextFrame(ActionDelegate action) {
  co_await NextFrame();
  action();
}

// A dead or switched-off object ends the wait just as the condition does, so the action runs then
// too and must cope with the object being gone.
Routine CallWhenOver(Handle<SceneObject> object, OnBoolActionDelegate condition, ActionDelegate action) {
  while (condition() && object && object->ActiveSelf()) co_await NextFrame();
  action();
}

}  // namespace

void TimeManager::init() {
  scriptEnv_ = ScriptEnvironment(*this);
  if (scriptEnv_.Run("TimeManager.lua", "TimeManager")) scriptEnv_.Call("doInit");
}

void TimeManager::Clear() {
  scriptEnv_ = {};
  // The next SetServerTime then asks the clock's handle, and starts a new routine only if the old
  // one has ended.
  startSysTime_ = false;
}

void TimeManager::SetServerTime(int64_t time) {
  serverTime_ = time;
  // Must change together with `serverTime_`, or real time from before the reply would be added on
  // top of it in the next frame.
  lastTime_ = GetClock().RealTime();
  if (std::exchange(startSysTime_, true) || (clock_ && clock_->IsRunning())) return;
  clock_ = StartRoutine(RunClock());
}

Routine TimeManager::RunClock() {
  while (IsActiveAndEnabled()) {
    co_await NextFrame();
    // `lastTime_` moves by what was counted, not to now, so that the rounding never adds up.
    const int64_t elapsed = RoundToLong((GetClock().RealTime() - lastTime_) * kMillisecondsPerSecond);
    serverTime_ = After(serverTime_, elapsed);
    // When 16.6 ms have passed, 17 are counted and `lastTime_` lands 0.4 ms ahead; after another
    // 16.6 only 16.2 remain, and 16 are counted.
    lastTime_ += static_cast<double>(elapsed) / kMillisecondsPerSecond;
  }
}

void TimeManager::FixedIntervalTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished,
                                     int64_t targetTime, ForceStopCoroutine forceStopCoroutine) {
  // Step looks at the target before the owner, so without this check a target already passed would
  // call OnFinished for a dead or hidden owner.
  if (IsShown(go)) StartRoutine(CountDownEachFrame({go, OnUpdate, OnFinished, targetTime, forceStopCoroutine}));
}

void TimeManager::FixedIntervalTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished,
                                     int64_t lastTime, int64_t interval, ForceStopCoroutine forceStopCoroutine) {
  FixedIntervalTimer(go, OnUpdate, OnFinished, After(lastTime, interval), forceStopCoroutine);
}

void TimeManager::FixedIntervalTimerFromCurrent(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished,
                                                int64_t interval, ForceStopCoroutine forceStopCoroutine) {
  if (interval > 0) FixedIntervalTimer(go, OnUpdate, OnFinished, serverTime_, interval, forceStopCoroutine);
}

void TimeManager::FixTimeTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished, int reloadTime,
                               ForceStopCoroutine forceStopCoroutine) {
  FixedIntervalTimer(go, OnUpdate, OnFinished, NextDailyReset(serverTime_, reloadTime), forceStopCoroutine);
}

void TimeManager::FixedStepTimer(Handle<SceneObject> go, OnCountdown OnUpdate, ActionDelegate OnFinished,
                                 int64_t targetTime, float step, ForceStopCoroutine forceStopCoroutine) {
  if (IsShown(go)) StartRoutine(CountDownInSteps({go, OnUpdate, OnFinished, targetTime, forceStopCoroutine}, step));
}

Routine TimeManager::CountDownEachFrame(Countdown countdown) {
  while (Step(countdown, serverTime_)) co_await NextFrame();
}

// The time is sampled before the wait, so a target that passes during one brings one more update.
Routine TimeManager::CountDownInSteps(Countdown countdown, float step) {
  // From 0 with a target of 2500 and a step of one second, Step sees 0, 0, 1000, 2000 and 3000,
  // and so finishes at about 4000.
  for (int64_t now = serverTime_; Step(countdown, now);) {
    now = serverTime_;
    co_await Seconds(step);
  }
}

// False when the countdown is over.
bool TimeManager::Step(const Countdown& countdown, int64_t now) {
  // Comes before the stop checks, so a countdown that has reached its target completes even if its
  // owner was hidden during the last wait.
  if (now >= countdown.targetTime) {
    countdown.onFinished();
    return false;
  }
  if (countdown.forceStop() || !IsShown(countdown.owner)) return false;
  // The callback gets the target and not the time left, which it can work out against the server
  // time.
  countdown.onUpdate(countdown.targetTime);
  return true;
}

void TimeManager::Timer(float seconds, ActionDelegate onFinished, ForceStopCoroutine forceStopCoroutine) {
  StartRoutine(CallAfterSeconds(seconds, onFinished, forceStopCoroutine));
}

void TimeManager::UpdateFrame(float interval, OnUpdateFrame onUpdate, ActionDelegate onFinished,
                              ForceStopCoroutine forceStopCoroutine) {
  StartRoutine(CallEachFrame(interval, onUpdate, onFinished, forceStopCoroutine));
}

void TimeManager::Wait(float sec, ActionDelegate action, ForceStopCoroutine condition) {
  // Uses the loop that includes its end, so a wait of 0 still lasts a frame, unlike Timer.
  UpdateFrame(sec, nullptr, action, condition);
}

void TimeManager::WaitForNextFrame(ActionDelegate OnFinished) { StartRoutine(CallNextFrame(OnFinished)); }

void TimeManager::Await(Handle<SceneObject> obj, OnBoolActionDelegate condition, ActionDelegate action) {
  // Checked before the routine starts, since the routine calls the condition first of all.
  if (!condition) Fail("Await needs a condition");
  StartRoutine(CallWhenOver(obj, condition, action));
}

std::string TimeManager::checkTimeRemain(int64_t targetTime, bool showDays) const {
  return RemainingText(SpanBetween(serverTime_, targetTime), showDays);
}

std::string TimeManager::checkTimePass(int64_t eventTime) const {
  // The reverse order of checkTimeRemain, so a past event gives a positive span. An event still to
  // come gives a negative one, which reads as "justnow".
  return ElapsedText(SpanBetween(eventTime, serverTime_));
}

std::string TimeManager::checkTimeSend(int64_t sendTime) const { return LocalMomentText(sendTime); }

std::string TimeManager::checkTimeShow(int64_t milliseconds) const { return DurationText(milliseconds); }

}  // namespace brenix
