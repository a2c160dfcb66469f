// A result whose slow part is worked out on another thread, for a routine to await:
//
//   const std::shared_ptr<Bundle> bundle = co_await Bundle::Open(path);
//
// It takes at least a frame. Under a manual clock it takes exactly one, so that stepped runs repeat.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/routine.h"

namespace brenix {

// Starts the work, which must not throw. Giving up the wait blocks until the work has ended.
Wait InBackground(std::function<void()> work);

template <class T>
class [[nodiscard]] Pending {
 public:
  // `finish` runs on the main thread, after `work`.
  Pending(std::function<void()> work, std::function<T()> finish)
      : finish_(std::move(finish)), wait_(InBackground(std::move(work))) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) { wait_.await_suspend(frame); }
  T await_resume() const { return finish_(); }

 private:
  std::function<T()> finish_;
  Wait wait_;
};

}  // namespace brenix
