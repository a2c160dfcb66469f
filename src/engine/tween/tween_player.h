// Keeps every live tween and steps it once a frame, in game time. There is one, `Shared<TweenPlayer>()`.
#pragma once

#include <vector>

#include "engine/base/application.h"
#include "engine/tween/tween.h"

namespace brenix {

class TweenPlayer {
 public:
  TweenPlayer();

  void Add(TweenPtr tween);
  void Step(double seconds);

  // These three reach the members of sequences too.
  bool IsTweening(const EngineObject* target) const;
  void CompleteTweensOf(const EngineObject* target, bool withCallbacks);
  void KillTweensOf(const EngineObject* target, bool completeFirst = false);

  // A tween that is just completing is left to complete.
  void RestartAll();
  void RewindAll();

 private:
  template <class Visit>
  void ForEach(Visit visit);
  void DropDead();

  std::vector<TweenPtr> tweens_;
};

}  // namespace brenix
