#include "engine/scene/routine.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace brenix {
namespace {

// Frame times add up with rounding errors, which must not cost a routine a frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

bool Routine::CanGoOn() const {
  if (!frame_ || frame_.done()) return false;
  const ObjectRef& subject = frame_.promise().subject;
  return !subject.Identity() || subject.Get();
}

Wait::Wait(bool atFrameEnd, double time, std::function<bool()> condition)
    : atFrameEnd_(atFrameEnd), frame_(GetClock().FrameCount()), time_(time), condition_(std::move(condition)) {}

bool Wait::IsOver(bool atFrameEnd) const {
  if (atFrameEnd || atFrameEnd_) return atFrameEnd && atFrameEnd_;
  const Clock& clock = GetClock();
  return clock.FrameCount() > frame_ && clock.Time() + kTimeTolerance >= time_ && (!condition_ || condition_());
}

Wait NextFrame() { return {false, 0, nullptr}; }
Wait Seconds(double seconds) { return {false, GetClock().Time() + seconds, nullptr}; }
Wait EndOfFrame() { return {true, 0, nullptr}; }
Wait Until(std::function<bool()> condition) { return {false, 0, std::move(condition)}; }

Wait Finished(RoutineHandle run) {
  return Until([run = std::move(run)] { return !run || !run->IsRunning(); });
}

void RoutineRun::Stop() {
  ended_ = true;
  if (polling_) return;
  // Destroying the frames runs their scope guards, which may drop the last reference to this run.
  const Routine stopped = std::move(routine_);
}

void RoutineRun::Poll(bool atFrameEnd) {
  if (ended_ || polling_) return;
  started_ = polling_ = true;
  const bool sound = RunLogged([&] {
    const Routine::Frame frame = Innermost();
    if (!frame || !frame.promise().wait || frame.promise().wait->IsOver(atFrameEnd)) Step();
  });
  polling_ = false;
  if (ended_ || !sound) Stop();
}

// The routine to resume: the last of the chain that has neither returned nor lost its object.
Routine::Frame RoutineRun::Innermost() const {
  Routine::Frame innermost;
  for (const Routine* routine = &routine_; routine && routine->CanGoOn(); routine = innermost.promise().inner) {
    innermost = routine->frame_;
  }
  return innermost;
}

void RoutineRun::Step() {
  while (!ended_) {
    const Routine::Frame frame = Innermost();
    if (!frame) {
      ended_ = true;
      break;
    }
    frame.promise().wait = nullptr;
    frame.promise().inner = nullptr;
    frame.resume();
    if (frame.promise().wait) return;
  }
  routine_.await_resume();
}

}  // namespace brenix
