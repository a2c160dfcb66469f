/*
 * Animates one property of the owner between `from` and `to` with a tween that runs from 0 to 1,
 * then hands over to `next`. Restart first stops this component and those after it, so that an
 * earlier run does not go on writing beside the new one.
 */
#include "engine/tween/tween_component.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace brenix {
namespace {

const RegisterComponent<TweenComponent> kRegistered;

Vec4 Overlay(Vec4 value, const std::vector<float>& numbers) {
  for (int i = 0; i < std::min<int>(numbers.size(), kMostPropertyNumbers); ++i) value[i] = numbers[i];
  return value;
}

}  // namespace

void TweenComponent::Restart() {
  Stop();
  // Read once and kept. A replay after a stop halfway would otherwise take the halfway values for
  // the numbers left out.
  if (!original_) original_ = ReadProperty(Owner(), property);
  const Vec4 start = Overlay(*original_, from);
  const auto show = [this, start, end = Overlay(*original_, to)](double progress) {
    WriteProperty(Owner(), property, glm::mix(start, end, static_cast<float>(progress)));
  };
  // Shows the start at once, since the tween writes nothing until its delay is over.
  show(0);
  tween_ = Tweens::Number(0, 1, duration, show, this)->SetEase(ease)->SetDelay(delay)->SetLoops(loops, loopKind);
  tween_->OnComplete(Bind<&TweenComponent::Finish>(this));
}

void TweenComponent::Stop() {
  // A chain may be a ring.
  if (std::exchange(stopping_, true)) return;
  if (tween_) std::exchange(tween_, nullptr)->Kill();
  if (next) next->Stop();
  stopping_ = false;
}

void TweenComponent::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("property", property);
  fields("from", from);
  fields("to", to);
  fields("duration", duration);
  fields("delay", delay);
  fields("ease", ease);
  fields("loops", loops);
  fields("loopKind", loopKind);
  fields("playOnEnable", playOnEnable);
  fields("next", next);
}

void TweenComponent::OnFieldsLoaded() { RequireKnownEase(ease); }

void TweenComponent::OnEnable() {
  if (playOnEnable) Restart();
}

void TweenComponent::Finish() {
  // Goes first, so that listeners of onComplete find the next one already restarted and can still
  // stop it.
  if (next) next->Restart();
  onComplete();
}

}  // namespace brenix
