// Runs an action when its scope ends, however it ends. In a routine, that includes being stopped.
#pragma once

#include <utility>

#include "engine/base/log.h"

namespace brenix {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) RunLogged(action_);
  }

  void Dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

}  // namespace brenix
