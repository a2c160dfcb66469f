// Tweens and callbacks laid out on one timeline. The sequence takes over the tweens put into it, so their delays and
// loops must be set before. It ends quietly when all that it animates is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace brenix {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence final : public Tween {
 public:
  // A new sequence, known to the tween player.
  static SequencePtr Create();

  Sequence() : Tween(nullptr, 0) {}

  void Append(const TweenPtr& tween);
  void Insert(float seconds, const TweenPtr& tween);
  // Runs whenever the sequence passes that point going forwards.
  void AppendCallback(Callback callback);

 private:
  struct Entry {
    double start;
    TweenPtr tween;
    Callback callback;
    bool called = false;
  };

  void Show(double time, bool withCallbacks) override;
  bool IsOrphaned() const override;
  void OnKilled() override;
  void Release() override;

  void Adopt(double start, const TweenPtr& tween);
  void Place(Entry entry);

  std::vector<Entry> entries_;  // By start.
  double shown_ = kBeforeStart;
};

}  // namespace brenix
