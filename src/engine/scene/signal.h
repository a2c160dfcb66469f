// Lets a routine wait for a callback: pass it wherever one is wanted, then `co_await signal.Raised()`. Copies share the
// one flag, so the callback may come after the routine has gone.
#pragma once

#include <memory>

#include "engine/scene/routine.h"

namespace brenix {

class Signal {
 public:
  void operator()(const auto&...) const { *raised_ = true; }

  bool IsRaised() const { return *raised_; }
  Wait Raised() const {
    return Until([raised = raised_] { return *raised; });
  }

 private:
  std::shared_ptr<bool> raised_ = std::make_shared<bool>();
};

}  // namespace brenix
