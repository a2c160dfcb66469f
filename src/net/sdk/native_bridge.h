// The few calls into the app's own Java helper classes.
#pragma once

#include <cstdint>
#include <string>

namespace brenix::NativeBridge {

// A check that fails counts as enough space.
bool CheckSpaceIsAvailable(int64_t needSize);
void Relaunch();
// Opens the photo picker, which leaves its picture in the data folder.
void LaunchCustomHeadIcon(const std::string& playerId);
// Since RecordPackageUpdateTime was last called.
bool CheckPackageHasReplaced();
void RecordPackageUpdateTime();
void InitService();

}  // namespace brenix::NativeBridge
