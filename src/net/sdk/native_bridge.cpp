/*
 * Turns requests into named calls on three Java helper classes, through whichever Java side is
 * current at that moment. The free-space check handles what its call throws; in the other
 * functions an exception reaches the caller. InitService only writes to the log.
 */
#include "net/sdk/native_bridge.h"

#include "core/debuger.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "net/sdk/desktop_java_side.h"

namespace brenix::NativeBridge {
namespace {

constexpr const char* kStorageHelper = "com.corvantis.util.storage_check.SDCardSizeUtil";
constexpr const char* kGeneralHelper = "com.corvantis.util.general.GeneralUtil";
constexpr const char* kPhotoPicker = "com.corvantis.util.take_photo.GetPhotoViewActivity";
constexpr int kRelaunchDelayMilliseconds = 100;

Value Call(const char* className, const char* method, const ValueList& arguments = {}) {
  return CurrentJavaSide()->CallHelper(className, method, arguments);
}

}  // namespace

bool CheckSpaceIsAvailable(int64_t needSize) {
  Log::Info("检查剩余空间是否足够,{0}", needSize);
  try {
    // The helper answers whether space is short, hence the negation: a true flag makes this return
    // false.
    return !Call(kStorageHelper, "CheckStorageNotEnough", {needSize}).AsFlag();
  } catch (const std::exception& error) {
    Debuger::LogFormat("检测空间足够时报错,不支持检测,报错是{0}", error.what());
    return true;
  }
}

void Relaunch() {
  Debuger::Log("开始重启游戏");
  // The delay travels as a plain number, so both sides must agree on milliseconds: 100 asks for a
  // tenth of a second.
  Call(kGeneralHelper, "Relaunch", {kRelaunchDelayMilliseconds});
}

void LaunchCustomHeadIcon(const std::string& playerId) {
  Log::Info("LaunchAndroidCustomHeadIcon, {0}", DataFolder());
  Call(kPhotoPicker, "StartActivity", {DataFolder(), playerId});
}

bool CheckPackageHasReplaced() { return Call(kGeneralHelper, "CheckPackageInfoIsReplaced").AsFlag(); }

void RecordPackageUpdateTime() { Call(kGeneralHelper, "RecordPackageUpdateTime"); }

void InitService() { Debuger::Log("开始初始化服务。暂无需初始化服务"); }

}  // namespace brenix::NativeBridge
