/*
 * Fixes the frame rate, the low-memory flag and single touch when the component awakes, with the
 * memory limit taken from the configuration.
 */
#include "core/app/init_behaviour.h"

#include "core/settings/config_util.h"
#include "engine/platform/device.h"

namespace brenix {
namespace {

constexpr int kFrameRate = 60;
constexpr int kDefaultLowMemoryMegabytes = 1024;

const RegisterComponent<InitBehaviour> kRegistered;

}  // namespace

void InitBehaviour::SetTargetFrameRate(int framesPerSecond) {
  GetClock().targetFrameRate = framesPerSecond;
  GetClock().vSyncCount = 0;
}

void InitBehaviour::AfterAwake() {
  SetTargetFrameRate(kFrameRate);
  Device& device = Device::Current();
  // The comparison is strict: under a limit of 1024, a device that reports 1023 needs to save
  // memory and one that reports 1024 does not.
  needSaveMem_ =
      device.memoryMegabytes < ConfigUtil::instance().loadIntValue("minClearMemSize", kDefaultLowMemoryMegabytes);
  device.multiTouch = false;
}

}  // namespace brenix
