#include "engine/tween/tween_player.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"

namespace brenix {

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
  ForEach([&](Tween& tween) {
    if (tween.IsControllable()) tween.Step(seconds);
    anyDead |= !tween.alive_;
  });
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
