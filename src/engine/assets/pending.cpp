/*
 * Runs work on a thread of its own and holds the routine until a later frame finds it done; a
 * manual clock blocks there instead of polling.
 */
#include "engine/assets/pending.h"

#include <chrono>
#include <future>

#include "engine/base/application.h"

namespace brenix {

Wait InBackground(std::function<void()> work) {
  // share() makes the future, and so the lambda, copyable.
  return Until([done = std::async(std::launch::async, std::move(work)).share(), firstFrame = GetClock().FrameCount()] {
    if (GetClock().FrameCount() == firstFrame) return false;
    if (Application::Current().Settings().manualClock) done.wait();
    return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

}  // namespace brenix
