// Frame routines: coroutines that a behaviour runs a step at a time, on the main thread.
//
// A routine takes its parameters by value and is never a lambda with captures. One that is a member of an object, or
// whose first parameter is a reference to one, also ends when that object is destroyed, whoever runs it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace brenix {

class Wait;

// Does nothing until it is started on a behaviour or awaited by another routine, which then gets its exceptions.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <NativeObject Subject, class... Rest>
    explicit promise_type(Subject& object, Rest&...) : subject(const_cast<std::remove_const_t<Subject>*>(&object)) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    ObjectRef subject;
    // What it is suspended on: one of the two.
    Wait* wait = nullptr;
    Routine* inner = nullptr;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return !frame_; }
  void await_suspend(Frame outer) { outer.promise().inner = this; }
  void await_resume() const {
    if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}
  bool CanGoOn() const;

  Frame frame_;
};

// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
 public:
  Wait(bool atFrameEnd, double time, std::function<bool()> condition);

  bool await_ready() const { return condition_ && condition_(); }
  void await_suspend(Routine::Frame frame) { frame.promise().wait = this; }
  void await_resume() const {}

  bool IsOver(bool atFrameEnd) const;

 private:
  bool atFrameEnd_;
  int64_t frame_;
  double time_;
  std::function<bool()> condition_;
};

Wait NextFrame();
// Of game time, and at least until the next frame.
Wait Seconds(double seconds);
// After the frame is drawn.
Wait EndOfFrame();
// Asked at once, and then once a frame.
Wait Until(std::function<bool()> condition);

// One run of a routine, shared by the scene that steps it and whoever wants to stop it or wait for it.
class RoutineRun : public Object {
 public:
  explicit RoutineRun(Routine routine) : routine_(std::move(routine)) {}

  bool IsStarted() const { return started_; }
  bool IsRunning() const { return started_ && !ended_; }
  // From inside its own step, it takes effect at the routine's next wait.
  void Stop();

  // Takes a step when the wait is over. The first is always due.
  void Poll(bool atFrameEnd);

 private:
  Routine::Frame Innermost() const;
  void Step();

  Routine routine_;
  bool started_ = false;
  bool ended_ = false;
  bool polling_ = false;
};

using RoutineHandle = std::shared_ptr<RoutineRun>;

// Until a routine that runs elsewhere has ended or was stopped.
Wait Finished(RoutineHandle run);

}  // namespace brenix
