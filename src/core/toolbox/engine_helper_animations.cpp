/*
 * Builds the stock animations from tweens and sequences. Each function puts its object into the
 * starting state, hands the movement to the tween engine and returns while it still runs, so the
 * outcome is reported through callbacks. Callbacks that use an object by reference go through
 * WhileAlive, because the object may be destroyed in mid-flight. Some functions first ask the
 * shared TweenPlayer about tweens on the same component, so that old and new do not work against
 * each other. Move-ups share a single slot for their close callback.
 */
#include "core/toolbox/engine_helper_animations.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/toolbox/tween_utils.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace brenix::EngineHelper {
namespace {

constexpr float kFadeOutSeconds = 0.2f;

constexpr Vec2 kSmallViewLimit{400, 600};
constexpr Vec3 kPopSmall{0.6f, 0.6f, 1};
constexpr Vec3 kPopPeak{1.1f, 1.1f, 1};

constexpr float kNearestBend = 0.4f;
constexpr float kFarthestBend = 0.9f;
constexpr int kArcSegments = 10;
constexpr float kFlightStagger = 0.05f;

constexpr float kPulseScale = 1.5f;

struct MoveUpState {
  ActionDelegate m_closeFun;
};

// The control point is the way to the end, shortened to 0.4 to 0.9 of its length and turned by a
// random angle about z. From (0, 0) to (100, 0), a share of 0.5 turned by 90 degrees puts it at
// (0, 50), and the arc passes (25, 25) halfway.
std::vector<Vec2> RandomArc(Vec3 start, Vec3 end) {
  const Vec3 towardsEnd = (end - start) * Random::Range(kNearestBend, kFarthestBend);
  const Vec3 control = start + RotationFromEuler(Vec3(0, 0, Random::Range(0, 360))) * towardsEnd;
  std::vector<Vec2> points;
  for (int i = 0; i <= kArcSegments; ++i) {
    points.push_back(TweenUtils::BezierCurve(start, control, end, static_cast<float>(i) / kArcSegments));
  }
  return points;
}

// Hides first, so that `then` may show the object again.
ActionDelegate HideThen(SceneObject& object, ActionDelegate then) {
  return WhileAlive(&object, [&object, then = std::move(then)] {
    object.SetActive(false);
    then();
  });
}

void RunCloseFun() {
  CloseFun()();
  CloseFun() = nullptr;
}

}  // namespace

// Expects an empty sequence: the fade is inserted at time 0, while the two scale legs are appended
// one after the other. With kCommonPop an opening goes from 0.6 to 1.1 in 0.22 s and on to 1 in
// 0.08 s; a closing takes the same legs backwards.
void AddPop(Sequence& sequence, Transform& transform, CanvasGroup& group, bool opens, PopTimes times) {
  group.SetAlpha(opens ? 0 : 1);
  transform.SetLocalScale(opens ? kPopSmall : Vec3(1));
  const Vec3 end = opens ? Vec3(1) : kPopSmall;
  sequence.Append(Tweens::Scale(transform, kPopPeak, opens ? times.far : times.near)->SetEase(Ease::Linear));
  sequence.Append(Tweens::Scale(transform, end, opens ? times.near : times.far)->SetEase(Ease::Linear));
  sequence.Insert(0, Tweens::Fade(group, opens ? 1 : 0, times.far + times.near)->SetEase(Ease::InQuad));
}

void PlayViewAnimation(LayoutRect& trans, ActionDelegate onAnimationFinished, ViewAnimantion animationType,
                       float delay) {
  const SequencePtr sequence = Sequence::Create();
  auto& group = trans.Owner().GetOrAddComponent<CanvasGroup>();
  if (animationType == ViewAnimantion::Fade) {
    group.SetAlpha(1);
    sequence->Insert(0, Tweens::Fade(group, 0, kFadeOutSeconds)->SetEase(Ease::Linear));
  } else if (animationType == ViewAnimantion::Common) {
    // Both sides must be below the limit: 399 by 599 pops fast, 400 by 100 does not.
    const bool small = trans.SizeDelta().x < kSmallViewLimit.x && trans.SizeDelta().y < kSmallViewLimit.y;
    AddPop(*sequence, trans, group, true, small ? kFastPop : kCommonPop);
  }
  sequence->AppendCallback(std::move(onAnimationFinished));
  sequence->SetDelay(delay);
}

void FlyCurve(const std::vector<Transform*>& targets, Vec3 startPos, Vec3 destination, float duration,
              ActionDelegate onOneFinished, ActionDelegate onFinished) {
  // Checked before the loop, so a missing target fails before any other has been moved.
  if (std::ranges::count(targets, nullptr) > 0) Fail("one of the targets is missing");
  for (size_t i = 0; i < targets.size(); ++i) {
    Transform& target = *targets[i];
    target.SetPosition(startPos);
    // Durations grow with the index, so the last target also arrives last: three targets at 0.5 s
    // take 0.5, 0.55 and 0.6 s. An empty list calls neither callback.
    Tweens::MoveWorldAlong(target, RandomArc(startPos, destination), duration + kFlightStagger * static_cast<float>(i))
        ->SetEase(Ease::InSine)
        ->OnComplete(HideThen(target.Owner(), i + 1 == targets.size() ? onFinished : onOneFinished));
    target.Owner().SetActive(true);
  }
}

void ChildrenFlyCurve(Transform& target, Vec3 startPos, Vec3 destination, float duration, ActionDelegate onOneFinished,
                      ActionDelegate onFinished) {
  // A copy, since activating a child runs hooks that may move the children about.
  const std::vector<Transform*> children = target.Children();  // NOLINT(performance-unnecessary-copy-initialization)
  FlyCurve(children, startPos, destination, duration, std::move(onOneFinished), std::move(onFinished));
}

void MoveItemTo(Transform& target, Vec3 startPosition, Vec3 endPosition, float duration, ActionDelegate onFinished) {
  SceneObject& object = target.Owner();
  target.SetPosition(startPosition);
  Tweens::MoveWorldAlong(target, {startPosition, endPosition}, duration)
      ->SetEase(Ease::InCubic)
      ->OnStart(WhileAlive(&object, [&object] { object.SetActive(true); }))
      ->OnComplete(HideThen(object, std::move(onFinished)));
}

void ShakeUIItem(Transform& target, float xStrength, float yStrength, float duration, int vibrato) {
  auto& player = Shared<TweenPlayer>();
  // Brings running tweens to their end first, so that the shake does not start from a point
  // midway.
  if (player.IsTweening(&target)) player.CompleteTweensOf(&target, false);
  Tweens::ShakeLocal(target, {.strength = {xStrength, yStrength}, .vibrato = vibrato, .wholeUnits = true}, duration);
}

void FadeAlpha(SceneObject& target, float endValue, float startValue, float duration, ActionDelegate onFinished) {
  auto& group = target.GetOrAddComponent<CanvasGroup>();
  // An earlier fade left running would go on writing the alpha that is set here.
  Shared<TweenPlayer>().KillTweensOf(&group);
  group.SetAlpha(startValue);
  Tweens::Fade(group, endValue, duration)->OnComplete(std::move(onFinished));
}

void PlayPopAnimation(SceneObject& target, float duration) {
  Transform& transform = target.GetTransform();
  // A second pulse begun in the middle of the first would take the swollen scale for its resting
  // one and return to that.
  if (Shared<TweenPlayer>().IsTweening(&transform)) return;
  Tweens::Scale(transform, Vec3(kPulseScale), duration)->SetLoops(2, LoopKind::Yoyo);
}

SequencePtr SetAnimMoveUp(SceneObject& obj, float off, float delay, float time, ActionDelegate closeFun) {
  CloseFun() = std::move(closeFun);
  Shared<TweenPlayer>().RestartAll();
  Transform& transform = obj.GetTransform();
  const SequencePtr sequence = Sequence::Create();
  // Read after the restart, which can put the object back to where an earlier tween began.
  const Vec3 end = transform.LocalPosition() + Vec3(0, off, 0);
  sequence->Insert(delay, Tweens::MoveLocal(transform, end, time)->OnComplete(Bind<&RunCloseFun>()));
  return sequence;
}

ActionDelegate& CloseFun() { return Shared<MoveUpState>().m_closeFun; }

}  // namespace brenix::EngineHelper
