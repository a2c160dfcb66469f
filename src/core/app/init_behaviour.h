// Applies the device settings, once, when it is created.
#pragma once

#include "core/singleton.h"

namespace brenix {

class InitBehaviour : public SingletonBehaviour<InitBehaviour> {
 public:
  // Reaching the singleton to call this is what creates it.
  void init() {}

  // The device has less memory than the configuration's "minClearMemSize".
  bool NeedSaveMem() const { return needSaveMem_; }
  // Also switches vertical sync off, which would overrule it.
  void SetTargetFrameRate(int framesPerSecond);

 private:
  void AfterAwake() override;

  bool needSaveMem_ = false;
};

}  // namespace brenix
