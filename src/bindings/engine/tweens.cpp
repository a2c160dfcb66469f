/*
 * Registers tweens, sequences, curves and clip animation for scripts. The functions in Tweens
 * create a tween and return it, and the script then adjusts it through the Tween class, for
 * example with SetEase or OnComplete. Calls that concern many tweens at once go to the one shared
 * TweenPlayer. Wrappers stand in where an argument is optional, where a flag replaces an enum, or
 * where an engine function is overloaded.
 */
#include "engine/tween/tweens.h"

#include "bindings/areas.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"

namespace brenix {
namespace {

// Asks about a target rather than a tween, so a script need not have kept the tween it started.
bool IsTweening(const EngineObject* target) { return Shared<TweenPlayer>().IsTweening(target); }
// The flag must be given a meaning by the caller here: it is a plain bool, unlike the optional one
// in Complete below.
void CompleteTweensOf(const EngineObject* target, bool withCallbacks) {
  Shared<TweenPlayer>().CompleteTweensOf(target, withCallbacks);
}
// completeFirst chooses whether tweens are brought to their end before they are removed or dropped
// where they stand.
void KillTweensOf(const EngineObject* target, bool completeFirst) {
  Shared<TweenPlayer>().KillTweensOf(target, completeFirst);
}
// Takes no target, so together with RewindAll it reaches tweens started by other scripts as well.
void RestartAll() { Shared<TweenPlayer>().RestartAll(); }
void RewindAll() { Shared<TweenPlayer>().RewindAll(); }

// Tweens a bare number: the script's function receives the values and decides what to do with
// them, so no target object is involved.
TweenPtr Number(double start, double end, float duration, Delegate<void(double)> write) {
  return Tweens::Number(start, end, duration, std::move(write));
}
// Turns a script's yes or no into the engine's Turn value: true gives FullWay, false gives
// ShortestWay.
TweenPtr Rotate(Transform& transform, Vec3 degrees, float duration, bool fullWay) {
  return Tweens::Rotate(transform, degrees, duration, fullWay ? Tweens::Turn::FullWay : Tweens::Turn::ShortestWay);
}
// Strength and vibrato are separate arguments for scripts but form one braced value for
// ShakeLocal, with the duration after it.
TweenPtr Shake(Transform& transform, Vec2 strength, int vibrato, float duration) {
  return Tweens::ShakeLocal(transform, {strength, vibrato}, duration);
}
// A template so that each target type gives a distinct function whose address can be registered.
// The body then calls the Tweens::Fade that fits the target.
template <class Target>
TweenPtr Fade(Target& target, float endAlpha, float duration) {
  return Tweens::Fade(target, endAlpha, duration);
}

// Without a kind the loops start over from the beginning each time, as LoopKind::Restart says.
TweenPtr SetLoops(Tween& tween, int count, std::optional<LoopKind> kind) {
  return tween.SetLoops(count, kind.value_or(LoopKind::Restart));
}
// Callbacks run unless the script passes false.
void Complete(Tween& tween, std::optional<bool> withCallbacks) { tween.Complete(withCallbacks.value_or(true)); }

// A missing slope becomes 0, a flat tangent, and each side defaults by itself. AddKey(1, 5) thus
// adds the value 5 at time 1 with both slopes 0, while giving only slopeIn leaves slopeOut at 0.
void AddKey(AnimationCurve& curve, float time, float value, std::optional<float> slopeIn,
            std::optional<float> slopeOut) {
  curve.AddKey({time, value, slopeIn.value_or(0), slopeOut.value_or(0)});
}

}  // namespace

void BindTweens(const LuaTable& engine) {
  Enum<Ease>(engine, "Ease");
  Enum<LoopKind>(engine, "LoopKind");

  // SetEase is registered twice under one name, once for a named Ease and once for a function, so
  // a script uses the same call for both.
  Class<Tween>(engine, "Tween")
      .Method<&Tween::SetEase>("SetEase")
      .Method<&Tween::SetEaseFunction>("SetEase")
      .Method<&Tween::SetDelay>("SetDelay")
      .Method<&SetLoops>("SetLoops")
      .Method<&Tween::OnStart>("OnStart")
      .Method<&Tween::OnUpdate>("OnUpdate")
      .Method<&Tween::OnComplete>("OnComplete")
      .Method<&Tween::Play>("Play")
      .Method<&Tween::PlayBackwards>("PlayBackwards")
      .Method<&Tween::Pause>("Pause")
      .Method<&Tween::Rewind>("Rewind")
      .Method<&Tween::Restart>("Restart")
      .Method<&Complete>("Complete")
      .Method<&Tween::Kill>("Kill")
      .Property<&Tween::HasEnded>("hasEnded")
      .Property<&Tween::IsPlaying>("isPlaying")
      .Property<&Tween::Duration>("duration");

  // Because a Sequence is a Tween, controls such as Play, SetLoops and Kill work on the whole
  // sequence.
  Class<Sequence, Tween>(engine, "Sequence")
      .Factory<&Sequence::Create>()
      .Method<&Sequence::Append>("Append")
      .Method<&Sequence::Insert>("Insert")
      .Method<&Sequence::AppendCallback>("AppendCallback");

  // Fade appears twice, for CanvasGroup and for Graphic, and the target passed in decides which
  // one runs. Entries without the Tweens:: prefix are the wrappers above.
  Toolbox(engine, "Tweens")
      .Static<&Tweens::MoveLocal>("MoveLocal")
      .Static<&Tweens::MoveWorld>("MoveWorld")
      .Static<&Tweens::MoveAnchored>("MoveAnchored")
      .Static<&Tweens::MoveLocalAlong>("MoveLocalAlong")
      .Static<&Tweens::MoveWorldAlong>("MoveWorldAlong")
      .Static<&Tweens::Scale>("Scale")
      .Static<&Tweens::Resize>("Resize")
      .Static<&Rotate>("Rotate")
      .Static<&Fade<CanvasGroup>>("Fade")
      .Static<&Fade<Graphic>>("Fade")
      .Static<&Tweens::Tint>("Tint")
      .Static<&Tweens::Slide>("Slide")
      .Static<&Number>("Number")
      .Static<&Shake>("Shake")
      .Static<&IsTweening>("IsTweening")
      .Static<&CompleteTweensOf>("CompleteTweensOf")
      .Static<&KillTweensOf>("KillTweensOf")
      .Static<&RestartAll>("RestartAll")
      .Static<&RewindAll>("RewindAll");

  // Most settings are plain fields, so assigning one does not itself touch a tween that is already
  // running; Restart is the explicit way to begin again.
  Class<TweenComponent, Behaviour>(engine, "TweenComponent")
      .Method<&TweenComponent::Restart>("Restart")
      .Method<&TweenComponent::Stop>("Stop")
      .Property<&TweenComponent::IsPlaying>("isPlaying")
      .Field<&TweenComponent::property>("property")
      .Field<&TweenComponent::from>("from")
      .Field<&TweenComponent::to>("to")
      .Field<&TweenComponent::duration>("duration")
      .Field<&TweenComponent::delay>("delay")
      .Field<&TweenComponent::ease>("ease")
      .Field<&TweenComponent::loops>("loops")
      .Field<&TweenComponent::loopKind>("loopKind")
      .Field<&TweenComponent::playOnEnable>("playOnEnable")
      .Field<&TweenComponent::next>("next")
      .Field<&TweenComponent::onComplete>("onComplete");
  Enum<AnimatedProperty>(engine, "AnimatedProperty");

  // Starts without keys; scripts fill it through the AddKey wrapper and then read it with
  // Evaluate.
  Class<AnimationCurve>(engine, "AnimationCurve")
      .Constructor<>()
      .Method<&AddKey>("AddKey")
      .Method<&AnimationCurve::Evaluate>("Evaluate")
      .Property<&AnimationCurve::KeyCount>("keyCount");

  Class<AnimationClip, Asset>(engine, "AnimationClip")
      .Method<&AnimationClip::Apply>("Apply")
      .Property<&AnimationClip::Length>("length")
      .Field<&AnimationClip::loop>("loop");

  // The clip has a setter while playOnEnable is a bare field, so only a change of clip passes
  // through code of the Animation.
  Class<Animation, Behaviour>(engine, "Animation")
      .Method<&Animation::Play>("Play")
      .Method<&Animation::Stop>("Stop")
      .Property<&Animation::Clip, &Animation::SetClip>("clip")
      .Property<&Animation::IsPlaying>("isPlaying")
      .Field<&Animation::playOnEnable>("playOnEnable");
}

}  // namespace brenix
