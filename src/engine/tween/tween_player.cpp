#include "engine/tween/tween_player.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/prefetch.h"

namespace brenix {
namespace {

// A step reads each tween and then its target, which lie apart. Asking for them this many tweens ahead lets a crowd
// too large for the processor's cache cost no more per tween than a small one.
constexpr size_t kTweensAhead = 16;
constexpr size_t kTargetsAhead = 8;
// Enough for a tween of a value with its own fields, and for a transform with its rectangle.
constexpr size_t kTweenBytesAhead = 5 * kCacheLine;
constexpr size_t kTargetBytesAhead = 5 * kCacheLine;

}  // namespace

// Tweens that callbacks add on the way are not visited. None is removed before the step's end.
template <class Visit>
void TweenPlayer::ForEach(Visit visit) {
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) visit(*tweens_[i]);
}

TweenPlayer::TweenPlayer() {
  Application& application = Application::Current();
  application.OnPhase(Phase::Animation, [this] { Step(GetClock().DeltaTime()); });
  application.OnPhase(Phase::Shutdown, [this] {
    ForEach([](Tween& tween) { tween.Kill(); });
    DropDead();
  });
}

void TweenPlayer::Add(TweenPtr tween) { tweens_.push_back(std::move(tween)); }

void TweenPlayer::Step(double seconds) {
  // A second walk over many tweens is costly. One that is killed after its turn is dropped by the next step.
  bool anyDead = false;
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    if (i + kTweensAhead < count) Prefetch(tweens_[i + kTweensAhead].get(), kTweenBytesAhead);
    if (i + kTargetsAhead < count) {
      const Handle<const EngineObject>& target = tweens_[i + kTargetsAhead]->target_;
      Prefetch(target.GetAnchor().Identity());
      Prefetch(target.Address(), kTargetBytesAhead);
    }
    Tween& tween = *tweens_[i];
    if (tween.IsControllable()) tween.Step(seconds);
    anyDead |= !tween.alive_;
  }
  if (anyDead) DropDead();
}

bool TweenPlayer::IsTweening(const EngineObject* target) const {
  return target && std::ranges::any_of(tweens_, [target](const TweenPtr& tween) {
           return tween->target_.Get() == target && tween->IsPlaying();
         });
}

void TweenPlayer::CompleteTweensOf(const EngineObject* target, bool withCallbacks) {
  ForEach([=](Tween& tween) {
    if (target && tween.target_.Get() == target) tween.Complete(withCallbacks);
  });
}

void TweenPlayer::KillTweensOf(const EngineObject* target, bool completeFirst) {
  ForEach([=](Tween& tween) {
    if (target && tween.target_.Get() == target) tween.Kill(completeFirst);
  });
}

void TweenPlayer::RestartAll() {
  ForEach([](Tween& tween) {
    if (!tween.finished_) tween.Restart();
  });
}

void TweenPlayer::RewindAll() {
  ForEach([](Tween& tween) {
    if (!tween.finished_) tween.Rewind();
  });
}

void TweenPlayer::DropDead() {
  std::erase_if(tweens_, [](const TweenPtr& tween) {
    if (!tween->alive_) tween->Release();
    return !tween->alive_;
  });
}

}  // namespace brenix
