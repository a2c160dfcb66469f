// The cache groups that hold a loaded bundle or a cached asset.
#pragma once

#include <set>
#include <string>

#include "engine/base/clock.h"

namespace brenix {

class GroupClaims {
 public:
  // What is once permanent stays so.
  void addModule(const std::string& moduleName, bool permanent) {
    moduleNames_.insert(moduleName);
    permanent_ = permanent_ || permanent;
    timeStamp_ = GetClock().RealTime();
  }

  // False when the group had no claim.
  bool removeModule(const std::string& moduleName) { return moduleNames_.erase(moduleName) != 0; }

  bool canClear() const { return moduleNames_.empty() && !permanent_; }
  // Counted in real time from the last claim, not from the last release.
  bool CanClearAfter(double seconds) const { return canClear() && GetClock().RealTime() - timeStamp_ > seconds; }

 private:
  std::set<std::string> moduleNames_;
  bool permanent_ = false;
  double timeStamp_ = 0;
};

}  // namespace brenix
