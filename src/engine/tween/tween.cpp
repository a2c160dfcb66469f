/*
 * Moves one tween through time. Step turns a frame's seconds into a position after the delay, Seek
 * handles the first start, the end and the callbacks, and ShowAcrossLoops folds the position into
 * one loop for the derived class's Show. A negative elapsed_ means not begun. Callbacks may move
 * or kill the tween they belong to, so Seek and Kill raise moves_, and an outer Seek that finds it
 * changed stops. Kill only marks the tween dead; the player releases it later.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace brenix {
namespace {

double Length(float seconds) {
  if (!std::isfinite(seconds)) Fail("a tween cannot take {} seconds", seconds);
  return std::max(seconds, 0.0f);
}

}  // namespace

Tween::Tween(const EngineObject* target, float loopDuration)
    : target_(target), hasTarget_(target != nullptr), loopDuration_(Length(loopDuration)) {}

TweenPtr Tween::SetEase(Ease ease) {
  RequireKnownEase(ease);
  ease_ = ease;
  // Progress uses the ease only when there is no function, so one set earlier would still win.
  easeFunction_ = {};
  return Self();
}

TweenPtr Tween::SetEaseFunction(EaseFunction function) {
  // The one Release of a dead tween may be over, and a function stored after it that holds the
  // tween would keep both alive.
  if (alive_) easeFunction_ = std::move(function);
  return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
  delay_ = Length(seconds);
  return Self();
}

TweenPtr Tween::SetLoops(int count, LoopKind kind) {
  loops_ = count < 0 ? kEndless : std::max(count, 1);
  loopKind_ = kind;
  return Self();
}

TweenPtr Tween::OnStart(Callback callback) {
  if (alive_) onStart_ = std::move(callback);
  return Self();
}

TweenPtr Tween::OnUpdate(Callback callback) {
  if (alive_) onUpdate_ = std::move(callback);
  return Self();
}

TweenPtr Tween::OnComplete(Callback callback) {
  if (alive_) onComplete_ = std::move(callback);
  return Self();
}

void Tween::Play() {
  playing_ = true;
  backwards_ = false;
}

void Tween::PlayBackwards() {
  playing_ = true;
  backwards_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::Rewind() {
  if (!IsControllable()) return;
  playing_ = false;
  waited_ = 0;
  Seek(kBeforeStart, false);
}

void Tween::Restart() {
  Rewind();
  Play();
}

void Tween::Complete(bool withCallbacks) {
  if (!alive_ || finished_ || IsEndless()) return;
  Seek(Duration(), withCallbacks);
  if (finished_) Kill();
}

void Tween::Kill(bool completeFirst) {
  if (completeFirst) Complete();
  if (!alive_) return;
  alive_ = false;
  sequence_ = nullptr;
  ++moves_;
  OnKilled();
}

bool Tween::IsPlaying() const {
  if (!alive_ || finished_) return false;
  return sequence_ ? sequence_->IsPlaying() : playing_;
}

double Tween::Duration() const {
  return loops_ == kEndless ? std::numeric_limits<double>::infinity() : loopDuration_ * loops_;
}

bool Tween::IsOrphaned() const { return hasTarget_ && !target_; }

void Tween::Release() {
  easeFunction_ = {};
  onStart_ = onUpdate_ = onComplete_ = {};
}

float Tween::Progress(double time) const {
  // For a tween of no length, "not begun" gives 0 and time 0 gives 1, without reaching the
  // division below.
  if (time < 0) return 0;
  if (time >= loopDuration_) return 1;
  if (!easeFunction_) return Eased(ease_, static_cast<float>(time / loopDuration_));
  return easeFunction_(static_cast<float>(time), static_cast<float>(loopDuration_));
}

TweenPtr Tween::Self() { return ShareOf(*this); }

// A sequence with an endless member has an infinite loop while loops_ may be 1, so the count alone
// would not tell.
bool Tween::IsEndless() const { return std::isinf(Duration()); }

void Tween::Step(double seconds) {
  if (IsOrphaned()) Kill();
  if (!alive_ || !playing_) return;
  const double from = std::max(elapsed_, 0.0);
  if (backwards_) {
    // Set before Seek, so that a callback's own Pause or Play has the last word.
    playing_ = from > seconds;
    Seek(playing_ ? from - seconds : kBeforeStart, playing_);
    return;
  }
  const double wait = elapsed_ < 0 ? delay_ - waited_ : 0;
  if (wait > seconds + kTimeTolerance) {
    waited_ += seconds;
    return;
  }
  // What the delay leaves of the step counts as movement: with 0.1 still to wait, a step of 0.25
  // lands at 0.15.
  Seek(from + std::max(seconds - std::max(wait, 0.0), 0.0), true);
  // A Restart from onComplete_ has cleared finished_ by now, which keeps the tween alive.
  if (finished_) Kill();
}

void Tween::Seek(double time, bool withCallbacks) {
  const bool atEnd = time >= 0 && time >= Duration() - kTimeTolerance;
  // A sequence seeks its members on each Show. Those already finished or not yet reached turn back
  // here, so callbacks do not repeat and Begin reads the starting value only when the member's
  // turn comes.
  if (!alive_ || IsOrphaned() || (atEnd && finished_) || (time < 0 && elapsed_ < 0)) return;

  const uint32_t move = ++moves_;
  const auto interrupted = [&] { return moves_ != move || IsOrphaned(); };
  // Once per tween: after a Rewind the first starting value still holds, and onStart_ does not run
  // again.
  if (!std::exchange(started_, true)) {
    Begin();
    if (withCallbacks) RunLogged(onStart_);
    if (interrupted()) return;
  }
  elapsed_ = atEnd ? Duration() : time;
  finished_ = atEnd;
  if (!RunLogged([&] { ShowAcrossLoops(elapsed_, withCallbacks); })) Kill();
  if (!withCallbacks || interrupted()) return;
  RunLogged(onUpdate_);
  if (atEnd && !interrupted()) RunLogged(onComplete_);
}

void Tween::ShowAcrossLoops(double time, bool withCallbacks) {
  int64_t loop = 0;
  if (finished_) {
    // Dividing would give one loop too many: 6 seconds in loops of 2 make 3, while the last index
    // is 2.
    loop = loops_ - 1;
    time = loopDuration_;
  } else if (time >= loopDuration_ && loopDuration_ > 0) {
    loop = static_cast<int64_t>(time / loopDuration_);
    time = std::max(time - static_cast<double>(loop) * loopDuration_, 0.0);
  }

  // The loop being left is seen to its end, so that a sequence misses none of its callbacks.
  const auto isReturn = [this](int64_t index) { return loopKind_ == LoopKind::Yoyo && index % 2 == 1; };
  const int64_t left = std::exchange(loop_, loop);
  if (loop > left) {
    const uint32_t move = moves_;
    if (!isReturn(left)) Show(loopDuration_, withCallbacks);
    if (moves_ == move && !isReturn(loop)) Show(kBeforeStart, false);
    if (moves_ != move) return;
  }
  // With loops of 2 seconds, time 3.5 is 1.5 into the return and shows 0.5. A final return ends
  // before the start, so that even an instant change is undone.
  if (isReturn(loop)) time = finished_ ? kBeforeStart : loopDuration_ - time;
  Show(time, withCallbacks && !isReturn(loop));
}

}  // namespace brenix
