// The part of the EngineHelper toolbox that plays the game's stock animations. Every callback may be empty.
#pragma once

#include <vector>

#include "core/callbacks.h"
#include "core/view_animation.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"

namespace brenix::EngineHelper {

// A pop passes a peak a little larger than full size: `far` is the leg between small and the peak, `near` the one
// between the peak and full size.
struct PopTimes {
  float far;
  float near;
};
inline constexpr PopTimes kCommonPop{0.22f, 0.08f};
inline constexpr PopTimes kFastPop{0.11f, 0.04f};

// Pops a view in from small and transparent, or out to them, while its group fades over the whole pop. Views and
// message boxes open alike.
void AddPop(Sequence& sequence, Transform& transform, CanvasGroup& group, bool opens, PopTimes times);

// Common pops in and Fade fades out; every other kind only calls back.
void PlayViewAnimation(LayoutRect& trans, ActionDelegate onAnimationFinished, ViewAnimantion animationType,
                       float delay = 0);

// Flies each target along an arc of its own, the later ones a little slower, and hides it on arrival. The last arrival
// calls `onFinished` and each of the others `onOneFinished`.
void FlyCurve(const std::vector<Transform*>& targets, Vec3 startPos, Vec3 destination, float duration,
              ActionDelegate onOneFinished, ActionDelegate onFinished);
void ChildrenFlyCurve(Transform& target, Vec3 startPos, Vec3 destination, float duration, ActionDelegate onOneFinished,
                      ActionDelegate onFinished);
// Shows the target for the length of its flight.
void MoveItemTo(Transform& target, Vec3 startPosition, Vec3 endPosition, float duration, ActionDelegate onFinished);
void ShakeUIItem(Transform& target, float xStrength, float yStrength, float duration, int vibrato);
void FadeAlpha(SceneObject& target, float endValue, float startValue, float duration, ActionDelegate onFinished);
// Does nothing to an object that is tweening already.
void PlayPopAnimation(SceneObject& target, float duration);

// Restarts every other tween of the game as well. All move-ups share one close callback, the latest, and the first to
// arrive uses it up.
SequencePtr SetAnimMoveUp(SceneObject& obj, float off, float delay, float time, ActionDelegate closeFun);
// The slot of that callback.
ActionDelegate& CloseFun();

}  // namespace brenix::EngineHelper
