/*
 * Plays a clip by letting a tween run through its time and applying all tracks at each step. Play,
 * Stop and SetClip share tween_, which is null while nothing has been started.
 */
#include "engine/tween/animation.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace brenix {
namespace {

const RegisterComponent<Animation> kRegistered;

}  // namespace

void AnimationClip::Track::Fields(FieldList& fields) {
  fields("path", path);
  fields("property", property);
  fields("axis", axis);
  curve.Fields(fields);
  // The axis indexes a Vec4 in Apply, so it must be 0 to 3.
  if (axis < 0 || axis >= kMostPropertyNumbers) Fail("no property has an axis {}", axis);
}

float AnimationClip::Length() const {
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.curve.EndTime());
  return length;
}

void AnimationClip::Apply(SceneObject& object, float time) const {
  for (const Track& track : tracks) {
    Transform* animated = track.path.empty() ? &object.GetTransform() : object.GetTransform().Find(track.path);
    if (!animated) continue;
    Vec4 value = ReadProperty(animated->Owner(), track.property);
    // Only this number changes, so tracks for x and y of one property can work side by side; on
    // the same number, the later track wins.
    value[track.axis] = track.curve.Evaluate(time);
    WriteProperty(animated->Owner(), track.property, value);
  }
}

void AnimationClip::Fields(FieldList& fields) {
  fields("loop", loop);
  fields("tracks", tracks);
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) Fail("an animation needs a clip");
  // The running tween reads clip_ at each step, so it ends before the clip is exchanged.
  Stop();
  clip_ = std::move(clip);
}

void Animation::Play() {
  Stop();
  const auto show = [this](double time) { clip_->Apply(Owner(), static_cast<float>(time)); };
  const float length = clip_->Length();
  // Going from 0 to length in length seconds, linearly, makes the value the elapsed time: halfway
  // through a 2 second clip it is 1.
  tween_ = Tweens::Number(0, length, length, show, this)->SetEase(Ease::Linear);
  if (clip_->loop) tween_->SetLoops(Tween::kEndless);
}

void Animation::Stop() {
  // tween_ is already null when Kill runs.
  if (tween_) std::exchange(tween_, nullptr)->Kill();
}

void Animation::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("clip", *clip_);
  fields("playOnEnable", playOnEnable);
}

void Animation::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace brenix
