#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "core/time/internal_time.h"
#include "core/time/time_helpers.h"
#include "core/time/time_manager.h"

namespace brenix {
namespace {

template <class... Target>
using Countdown = void (TimeManager::*)(Handle<SceneObject>, TimeManager::OnCountdown, ActionDelegate, Target...,
                                        TimeManager::ForceStopCoroutine);

constexpr Countdown<int64_t> kCountDownTo = &TimeManager::FixedIntervalTimer;
constexpr Countdown<int64_t, int64_t> kCountDownFor = &TimeManager::FixedIntervalTimer;

}  // namespace

void BindTime(const LuaTable& library) {
  Singleton<TimeManager>(library)
      .Property<&TimeManager::ServerTime, &TimeManager::SetServerTime>("ServerTime")
      .Method<kCountDownTo>("FixedIntervalTimer")
      .Method<kCountDownFor>("FixedIntervalTimer")
      .Method<&TimeManager::init>("init")
      .Method<&TimeManager::FixedIntervalTimerFromCurrent>("FixedIntervalTimerFromCurrent")
      .Method<&TimeManager::FixTimeTimer>("FixTimeTimer")
      .Method<&TimeManager::FixedStepTimer>("FixedStepTimer")
      .Method<&TimeManager::Timer>("Timer")
      .Method<&TimeManager::Wait>("Wait")
      .Method<&TimeManager::UpdateFrame>("UpdateFrame")
      .Method<&TimeManager::WaitForNextFrame>("WaitForNextFrame")
      .Method<&TimeManager::Await>("Await")
      .Method<&TimeManager::StopTimerPreFrame>("StopTimerPreFrame")
      .Method<&TimeManager::StopAwait>("StopAwait")
      .Method<&TimeManager::checkTimePass>("checkTimePass")
      .Method<&TimeManager::checkTimeSend>("checkTimeSend")
      .Method<&TimeManager::checkTimeShow>("checkTimeShow");

  Toolbox(library, "InternalTime")
      .StaticProperty<&InternalTime::timeScale, &InternalTime::SetTimeScale>("timeScale")
      .StaticProperty<&InternalTime::timeScalefactor, &InternalTime::SetTimeScalefactor>("timeScalefactor")
      .StaticProperty<&InternalTime::deltaTime>("deltaTime")
      .StaticProperty<&InternalTime::unscaledDeltaTime>("unscaledDeltaTime")
      .Static<&InternalTime::DeltaTime>("DeltaTime");

  Class<SlowTime>(library, "SlowTime")
      .Constructor<float>()
      .Method<&SlowTime::SlowOne>("SlowOne")
      .Method<&SlowTime::StopOne>("StopOne")
      .Method<&SlowTime::Clear>("Clear")
      .Property<&SlowTime::Scale>("Scale")
      .Property<&SlowTime::ScaleCnt>("ScaleCnt")
      .Property<&SlowTime::IsRunning>("IsRunning");

  Class<EveryDeltaTime>(library, "EveryDeltaTime").Constructor<float>().Property<&EveryDeltaTime::IsReady>("IsReady");

  Class<EveryNTime>(library, "EveryNTime")
      .Constructor<int>()
      .Constructor<int, int>()
      .Property<&EveryNTime::IsReady>("IsReady");

  Class<FrameTest>(library, "FrameTest")
      .Constructor<float, float, float>()
      .Constructor<std::vector<float>, std::vector<float>, float>()
      .Method<&FrameTest::Test>("Test")
      .Method<&FrameTest::Clear>("Clear");
  Enum<FrameTest::Type>(library.Get<LuaTable>("FrameTest"), "Type");

  Class<PausableFPSDetector>(library, "PausableFPSDetector")
      .Constructor<>()
      .Method<&PausableFPSDetector::Update>("Update")
      .Method<&PausableFPSDetector::Clear>("Clear")
      .Property<&PausableFPSDetector::FPS>("FPS")
      .Property<&PausableFPSDetector::AccSec>("AccSec");

  Class<TimeLerp01Info>(library, "TimeLerp01Info")
      .Constructor<>()
      .Field<&TimeLerp01Info::duringTime>("duringTime")
      .Field<&TimeLerp01Info::useRealTime>("useRealTime")
      .Field<&TimeLerp01Info::handler>("handler");
}

}  // namespace brenix
