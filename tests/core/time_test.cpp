/*
 * Checks server time, countdowns, timers, time texts and the small timing helpers, mostly through
 * Lua. Time moves only when a test runs frames of a given length, so each expected note can be
 * worked out from the frame count. Server times are in milliseconds and frame lengths in seconds.
 */
#include <cstdlib>

#include "core/time/time_manager.h"
#include "core/upcalls.h"
#include "engine/base/scope_exit.h"
#include "script/lua_state.h"
#include "tests/support/library_test.h"

namespace brenix {
namespace {

using testing::HasSubstr;

class Time : public LibraryTest {
 protected:
  Time() {
    // Returns the key with an open {0}, so the expected texts show which key was chosen and
    // whether a number was filled in.
    Upcalls::Current().translate = [](const std::string& key) { return "<" + key + " {0}>"; };
    Run("time = Lib.TimeManager.instance; owner = Engine.SceneObject('owner')");
    RunFrame(kQuarter);
  }

  // A quarter is exact in binary, so sums of frames meet limits such as 0.5 without rounding
  // errors.
  static constexpr double kQuarter = 0.25;
};

// A time scale of 0 must not stop this clock: 600 frames of 1/60 s add 10 s. In the second part a
// frame lasts a seventh of a millisecond, so rounding each frame to whole milliseconds would lose
// or add time; 700 of them make 100.
TEST_F(Time, TheServersClockKeepsStepWithRealTimeAtAnyFrameRate) {
  Run("time.ServerTime = 1000; Lib.InternalTime.timeScale = 0");
  RunFramesOf(600, 1.0 / 60);
  EXPECT_EQ(TimeManager::instance().ServerTime(), 11'000);
  Run("time:Clear(); time.ServerTime = 0");
  RunFramesOf(700, 1.0 / 7000);
  EXPECT_EQ(TimeManager::instance().ServerTime(), 100);
}

TEST_F(Time, RunsItsScriptAndCallsDoInit) {
  Upcalls::Current().runScriptFile = [](const LuaTable& environment, const std::string& file,
                                        const std::string& chunk) {
    EXPECT_EQ(file + " " + chunk, "TimeManager.lua TimeManager");
    // Running the chunk with the given environment defines doInit there, where time:init() then
    // finds it.
    LuaState::Current().Run("function doInit() note(self == time) end", chunk, environment);
    return true;
  };
  Run("time:init()");
  EXPECT_EQ(TakeNotes(), "true");
}

// The frames end at 1250, 1500, 1750 and 2000. So b, due at 1000 + 200, ends in the first, a in
// the second, and c, due at 1700, in the third. An update is also made at the start, which is why
// a is noted before any frame. A target already reached calls only the end callback, and an
// interval of 0 calls nothing.
TEST_F(Time, CountdownsRunSideBySideToTheirTargets) {
  Run(R"(
    time.ServerTime = 1000
    time:FixedIntervalTimer(owner, noting("a"), noting("a done"), 1400, nil)
    time:FixedIntervalTimer(owner, nil, noting("b done"), 1000, 200, nil)
    time:FixedIntervalTimerFromCurrent(owner, nil, noting("c done"), 700)
    time:FixedIntervalTimer(owner, noting("past"), noting("past done"), 1000)
    time:FixedIntervalTimerFromCurrent(owner, noting("never"), noting("never"), 0)
  )");
  RunFramesOf(4, kQuarter);
  EXPECT_EQ(TakeNotes(), "a 1400, past done, a 1400, b done, a done, c done");
}

TEST_F(Time, CountdownsEndSilentlyWithTheirOwnerOrTheirStopCondition) {
  Run(R"(
    time.ServerTime = 0
    local hidden, dead, stop = Engine.SceneObject("hidden"), Engine.SceneObject("dead"), false
    time:FixedIntervalTimer(hidden, nil, noting("hidden"), 600)
    time:FixedStepTimer(dead, nil, noting("dead"), 600, 0.1)
    time:FixedIntervalTimer(owner, nil, noting("stopped"), 600, function() return stop end)
    time:Timer(0.6, noting("stopped"), function() return stop end)
    time:Wait(0.6, noting("stopped"), function() return stop end)
    hidden:SetActive(false)
    Engine.Object.Destroy(dead)
    stop = true
    gone = dead
  )");
  RunFrame(kQuarter);
  // Both targets could call back at once, but a destroyed owner or a nil one keeps the countdown
  // from starting.
  Run("time:FixedIntervalTimer(gone, nil, noting('gone'), 0); time:FixTimeTimer(nil, noting('none'), nil, 5)");
  RunFramesOf(5, kQuarter);
  EXPECT_EQ(TakeNotes(), "");
}

// A second before the reset the target is that reset, 0 hours away. Exactly at the reset it is
// already the next one, 24 hours later.
TEST_F(Time, TheDailyResetIsOnTheClockOfUtcPlus8) {
  // 05:00 there is 21:00 UTC of the day before.
  Run(R"(
    local reset = (10 * 24 + 21) * 3600000
    for _, now in ipairs({ reset - 1000, reset }) do
      time.ServerTime = now
      time:FixTimeTimer(owner, function(target) note((target - reset) // 3600000) end, nil, 5)
    end
  )");
  EXPECT_EQ(TakeNotes(), "0, 24");
}

// With steps of 1 s the target 400 has passed by the look at 1000, yet that look still updates.
// The end is noted one step later, at 2000.
TEST_F(Time, ASteppedCountdownUpdatesOnceMoreAfterItsTarget) {
  Run(R"(
    time.ServerTime = 0
    local function at(name) return function() note(name, time.ServerTime) end end
    time:FixedStepTimer(owner, at("update"), at("done"), 400, 1)
  )");
  RunFramesOf(12, kQuarter);
  EXPECT_EQ(TakeNotes(), "update 0, update 1000, done 2000");
}

// At half speed a frame adds 0.125 s of game time, so the timer of 0.5 s needs four frames. The
// two stop calls leave the running timers alone, and the awaited callback comes even though its
// owner is destroyed half-way.
TEST_F(Time, TimersCountGameTimeAndIgnoreTheStopOperations) {
  Run(R"(
    time:Timer(0, noting("at once"))
    time:Timer(0.5, noting("timer"))
    time:UpdateFrame(0, noting("frame"), noting("frames done"))
    time:WaitForNextFrame(noting("next"))
    time:Await(owner, function() return true end, noting("awaited"))
    time:StopTimerPreFrame()
    time:StopAwait()
    Lib.InternalTime.timeScale = 0.5
  )");
  EXPECT_EQ(TakeNotes(), "at once, frame 0.0");
  RunFramesOf(2, kQuarter);
  EXPECT_EQ(TakeNotes(), "frames done, next");
  Run("Engine.Object.Destroy(owner)");
  RunFramesOf(2, kQuarter);
  EXPECT_EQ(TakeNotes(), "timer, awaited");
  EXPECT_THAT(ErrorOf("time:Await(nil, nil, print)"), HasSubstr("condition"));
}

TEST_F(Time, ReadsAsText) {
  constexpr int64_t kHour = 3'600'000, kDay = 24 * kHour;
  TimeManager& time = TimeManager::instance();
  // The remaining time is shown one second longer than it is, so 0 reads as 1 second, and a
  // negative rest gives an empty text. checkTimePass takes the past as negative: one millisecond
  // short of 7 days counts as 6 days, and a moment in the future is "justnow". INT64_MIN is
  // included because its negation does not fit in 64 bits.
  const std::pair<std::string, const char*> cases[] = {
      {time.checkTimeRemain(1000, true), "00 : 00 : 02"},
      {time.checkTimeRemain(0, true), "00 : 00 : 01"},
      {time.checkTimeRemain(-1, true), ""},
      {time.checkTimeRemain(5 * kDay + kHour, true), "<days 5>01 : 00 : 01"},
      {time.checkTimeRemain(5 * kDay + kHour, false), "121 : 00 : 01"},
      {time.checkTimePass(INT64_MIN), "<more30days {0}>"},
      {time.checkTimePass(-14 * kDay), "<more14days {0}>"},
      {time.checkTimePass(-7 * kDay), "<more1week {0}>"},
      {time.checkTimePass(1 - 7 * kDay), "<more1day 6>"},
      {time.checkTimePass(-kHour), "<more1hour 1>"},
      {time.checkTimePass(1 - kHour), "<more1minute 59>"},
      {time.checkTimePass(-1000), "<more1second 1>"},
      {time.checkTimePass(kDay), "<justnow {0}>"},
      {time.checkTimeShow(8 * kDay + 61'000), "<weeks {0}><days 8><minutes 1><seconds 1>"},
      {time.checkTimeShow(999), ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Time, AMomentIsShownWithTheOffsetInForceThen) {
  // The environment belongs to the whole process, so the zone must not stay set for later tests.
  const ScopeExit restore([] { unsetenv("TZ"); });
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  // Both moments are 08:05 UTC. The one in December is shown an hour later and the one in July two
  // hours, so the offset has to be looked up for the date shown and not for today.
  Run("note(time:checkTimeSend(1702886700000), time:checkTimeSend(1688198700000))");
  EXPECT_EQ(TakeNotes(), "09 : 05 12-18 10 : 05 07-01");
}

// The clock runs at 0.5 * 2 = 1, so a frame lasts 0.25 s of game time. The delta is multiplied by
// the factor once more and reads 0.5.
TEST_F(Time, TheSpeedFactorCountsTwiceInTheDelta) {
  Run("Lib.InternalTime.timeScale = 0.5; Lib.InternalTime.timeScalefactor = 2");
  RunFrame(kQuarter);
  EXPECT_EQ(GetClock().TimeScale(), 1);
  Run("note(Lib.InternalTime.deltaTime, Lib.InternalTime.DeltaTime(true), Lib.Utils.AlphaBydeltaTime(4))");
  EXPECT_EQ(TakeNotes(), "0.5 0.5 1.0");
}

// Two requests need two stops before the speed returns to 1. The meter reads -1 until then and
// afterwards 1 / 0.25 = 4. A stop too many leaves the count at 0.
TEST_F(Time, SlowMotionLastsUntilTheLastRequestEndsAndPausesTheMeter) {
  const float step = GetClock().fixedStep;
  Run(R"(
    local slow, meter = Lib.SlowTime(0.5), Lib.PausableFPSDetector()
    slow:SlowOne()
    slow:SlowOne()
    for _ = 1, 3 do
      slow:StopOne()
      meter:Update()
      note(Lib.InternalTime.timeScale, slow.ScaleCnt, meter.FPS)
    end
  )");
  EXPECT_EQ(TakeNotes(), "0.5 1 -1.0, 1.0 0 4.0, 1.0 0 4.0");
  EXPECT_EQ(GetClock().fixedStep, step / 4);
}

// The interval limiter is ready at once, not after 0.5 s, and again after 1 s. EveryNTime(3, 1)
// starts with one call counted, so the second call is ready and then each third, the fifth here. A
// count below 1 is always ready.
TEST_F(Time, LimitersFireByIntervalAndByCount) {
  Run("limiter = Lib.EveryDeltaTime(1)");
  for (int i = 0; i < 3; ++i) {
    Run("note(limiter.IsReady)");
    RunFramesOf(2, kQuarter);
  }
  Run(R"(
    for _, every in ipairs({ Lib.EveryNTime(3, 1), Lib.EveryNTime(-2) }) do
      note(every.IsReady, every.IsReady, every.IsReady, every.IsReady, every.IsReady)
    end
  )");
  EXPECT_EQ(TakeNotes(), "true, false, true, false true false false true, true true true true true");
}

// Frames 10 to 20 at 10 per second are a window from 1 s to 2 s, its end included. FirstEnable and
// FirstDisable are given for just the first test after a crossing. Bad windows are logged and not
// thrown, so the script runs on to the last one.
TEST_F(Time, FrameWindowsTellEachCrossingOnce) {
  Run(R"(
    local Type = Lib.FrameTest.Type
    local function expect(test, ownTime, ...)
      for _, case in ipairs({ ... }) do assert(test:Test(case[1], ownTime) == Type[case[2]], case[1]) end
    end
    expect(Lib.FrameTest(10, 20, 10), true, { 0.5, "Disable" }, { 1.5, "FirstEnable" }, { 2, "Enable" },
           { 2.5, "FirstDisable" }, { 3, "Ended" })
    expect(Lib.FrameTest({ 10, 30 }, { 20, 40 }, 10), false, { 5, "FirstDisable" }, { 7, "FirstEnable" }, { 1, "Ended" })
    expect(Lib.FrameTest(2, 2, 10), true, { 0, "Ended" })
    Lib.FrameTest({}, {}, 10)
    Lib.FrameTest({ 1 }, {}, 10)
  )");
  EXPECT_THAT(TakeErrors(), testing::ContainsRegex("StartFrame >= EndFrame.*Cnt == 0.*Cnt != EndFrame Cnt"));
}

TEST_F(Time, ProgressRoutinesStartAtZeroAndEndAtOne) {
  // The value is scaled by 8 and floored to hide small float errors: 0.25 / 0.4 = 0.625 gives 5,
  // and 0.5 / 0.4 is cut off at 1, which gives 8.
  Run("time:StartRoutine(Lib.Utils.TimeLerp01(0.4, false, function(p) note(p * 8 // 1) end, true, noting('done')))");
  RunFramesOf(3, kQuarter);
  EXPECT_EQ(TakeNotes(), "0.0, 5.0, 8.0, done");
  Run("time:StartRoutine(Lib.Utils.NLerp01(2, note)); Lib.Utils.WaitFor(time, 0.7, noting('waited'))");
  RunFramesOf(4, kQuarter);
  EXPECT_EQ(TakeNotes(), "0.0, 0.5, 1.0, waited");
}

}  // namespace
}  // namespace brenix
