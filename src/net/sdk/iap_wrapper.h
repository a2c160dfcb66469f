// The store's face to scripts, on a scene object of its own that is kept across scenes.
#pragma once

#include "engine/scene/behaviour.h"

namespace brenix {

class IAPWrapper : public Behaviour {
 public:
  static IAPWrapper& Instance();

  void Init() { inited_ = true; }
  bool IsInited() const { return inited_; }
  void CheckFailedOrder();

 private:
  bool inited_ = false;
};

}  // namespace brenix
