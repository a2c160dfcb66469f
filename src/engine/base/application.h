// One run of the game. It owns the clock and every shared value, the scene and the singletons among them, and calls
// the phases of each frame in order. There is one at a time, and each starts from nothing.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/object.h"

namespace brenix {

struct ApplicationSettings {
  // The packaged content, which is only read.
  std::string packageFolder;
  // What the game keeps between runs.
  std::string dataFolder;
  // What it can afford to lose.
  std::string cacheFolder;
  // Replaces the configured server address.
  std::optional<std::string> server;
  bool headless = true;
  // In pixels. 0 leaves the size to the window.
  int width = 0;
  int height = 0;
  bool manualClock = false;
};

enum class Phase {
  // Each frame, in this order; deferred destruction follows.
  Input,
  Start,
  Update,
  Routines,
  Animation,
  LateUpdate,
  Layout,
  Draw,
  EndOfFrame,
  // Nothing of the frame is on the stack any more, so memory can be freed.
  BetweenFrames,
  // When they happen.
  FocusChanged,
  Quit,
  // Before any shared value is destroyed.
  Shutdown,
};

class Application {
 public:
  explicit Application(ApplicationSettings settings = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  static Application& Current();
  static bool Exists();

  const ApplicationSettings& Settings() const { return settings_; }
  Clock& GetClock() { return clock_; }

  // For the application's life. Steps of one phase run in the order they were added; one that fails is logged.
  void OnPhase(Phase phase, std::function<void()> step);
  void RunFrame();
  // Runs frames until asked to quit, then the quit phase. Answers the exit code.
  int Run();

  // The first code asked for holds.
  void RequestQuit(int exitCode = 0);
  std::optional<int> ExitCode() const { return exitCode_; }
  // For a quit hook with something to send: frames go on until it is `done`, for `seconds` of real time at most.
  void DelayExit(std::function<bool()> done, double seconds);

  bool IsFocused() const { return focused_; }
  void SetFocused(bool focused);
  bool IsShuttingDown() const { return shuttingDown_; }

  void DestroyAtFrameEnd(EngineObject& object) { doomed_.emplace_back(&object); }

  template <class T>
  T& Shared() {
    const size_t slot = SlotOf<T>();
    if (!Find(slot)) Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(Find(slot));
  }

 private:
  static size_t NewSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }

  void* Find(size_t slot) const { return slot < shared_.size() ? shared_[slot].get() : nullptr; }
  void Keep(size_t slot, std::shared_ptr<void> value);
  void RunPhase(Phase phase);
  void DestroyDoomed();

  ApplicationSettings settings_;
  Clock clock_;
  // Deques, so that a step may add steps.
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Shutdown) + 1> steps_;
  std::vector<std::shared_ptr<void>> shared_;
  std::vector<size_t> creationOrder_;
  std::vector<ObjectRef> doomed_;
  std::optional<int> exitCode_;
  std::vector<std::function<bool()>> exitConditions_;
  bool focused_ = true;
  bool shuttingDown_ = false;
};

// The current application's one T, made on first use: what would otherwise be a static. Main thread only. They are
// destroyed in the reverse order of their making, so a T whose destructor needs another asks for it in its constructor.
template <class T>
T& Shared() {
  return Application::Current().Shared<T>();
}

}  // namespace brenix
