// A tween that a template sets up on an object. It can be restarted, reports each completion, and can hand over to
// another, so that a chain of them makes one animation.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/animated_property.h"
#include "engine/tween/tween.h"

namespace brenix {

class TweenComponent : public Behaviour {
 public:
  // From its starting value and with its delay, stopping the rest of the chain.
  void Restart();
  // This one and the rest of the chain, where they are.
  void Stop();
  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

  void Fields(FieldList& fields) override;
  void OnFieldsLoaded() override;

  AnimatedProperty property = AnimatedProperty::Scale;
  // The property's leading numbers. Those left out are as the object had them when this first played.
  std::vector<float> from;
  std::vector<float> to;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Unset;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  bool playOnEnable = false;
  // Restarted when this one completes.
  Handle<TweenComponent> next;
  Event<> onComplete;

 protected:
  void OnEnable() override;

 private:
  void Finish();

  std::optional<Vec4> original_;
  TweenPtr tween_;
  bool stopping_ = false;
};

}  // namespace brenix
