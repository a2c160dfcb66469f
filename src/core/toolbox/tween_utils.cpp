/*
 * Wraps the tween engine in calls that each set up one movement, fade, colour change or composite
 * effect, mostly returning the tween so that the caller can adjust or stop it. Named sequences
 * live in one shared registry: CreateSequence has to come before AddTweener, InsertTweener and
 * Play, which silently do nothing for an unknown name, and an entry stays until Remove. Effects
 * shaped by an ease sample it into points up front and then tween through those. The curve
 * functions at the end are plain maths and touch no tween.
 */
#include "core/toolbox/tween_utils.h"

#include <map>
#include <utility>
#include <vector>

#include "core/toolbox/engine_helper.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/styled_text.h"

namespace brenix::TweenUtils {
namespace {

using EngineHelper::RequireComponent;

constexpr float kInsertionSeconds = 0.3f;
constexpr float kSwollenScale = 1.1f;
constexpr float kShrunkenScale = 0.9f;
constexpr int kColorLoops = 4;

constexpr float kFlickBandDegrees = 10;
constexpr float kFlickDegrees = -15;
constexpr float kFlickSeconds = 0.1f;
constexpr float kFlickReturnSeconds = 0.3f;

struct Registry {
  std::map<std::string, SequencePtr> Sequences;
};

// Such a tween never completes by itself, so it runs until somebody stops it.
TweenPtr BackAndForth(const TweenPtr& tween) { return tween->SetLoops(Tween::kEndless, LoopKind::Yoyo); }

// Flicks the arrow whenever the wheel enters the first degrees of a turn from outside them.
class ArrowFlicker {
 public:
  ArrowFlicker(Transform& wheel, Transform& arrow) : wheel_(wheel), arrow_(arrow) {}

  // Runs on every update of the spin. `armed_` holds whether the wheel was outside the band at the
  // last update, and starts false so that a wheel resting in the band does not flick at once.
  // Angles of 5, 200, 350, 4 and 8 flick once, at 4.
  void operator()() {
    // Either object may be destroyed while the sequence still runs.
    if (!wheel_ || !arrow_) return;
    const bool inBand = wheel_->LocalEulerAngles().z < kFlickBandDegrees;
    if (!std::exchange(armed_, !inBand) || !inBand) return;
    // The way back starts only when the flick has arrived, and carries its own copy of the handle.
    Rotate(*arrow_, kFlickDegrees, kFlickSeconds)->OnComplete([arrow = arrow_] {
      Rotate(*arrow, 0, kFlickReturnSeconds);
    });
  }

 private:
  Handle<Transform> wheel_;
  Handle<Transform> arrow_;
  bool armed_ = false;
};

// Far finer than a screen shows, and few enough that a script's wild count cannot stall the frame.
constexpr int kMaxEasePoints = 1000;

// The ease's value at each of the `pointCount` + 1 ends of equal segments.
std::vector<float> SampleEase(Ease ease, int pointCount, bool reverse) {
  // The lower limit also keeps the division below from dividing by 0.
  if (pointCount < 1 || pointCount > kMaxEasePoints)
    Fail("pointCount must be from 1 to {}, not {}", kMaxEasePoints, pointCount);
  std::vector<float> samples;
  for (int64_t k = 0; k <= pointCount; ++k) {
    // Four segments of a linear ease give 0, 0.25, 0.5, 0.75 and 1; `reverse` gives the same
    // values from 1 down to 0.
    samples.push_back(Eased(ease, static_cast<float>(reverse ? pointCount - k : k) / static_cast<float>(pointCount)));
  }
  return samples;
}

}  // namespace

SequencePtr GetSequence(const std::string& sequenceName) {
  const auto& sequences = Shared<Registry>().Sequences;
  const auto found = sequences.find(sequenceName);
  return found == sequences.end() ? nullptr : found->second;
}

SequencePtr CreateSequence(const std::string& sequenceName) {
  // The lookup adds an empty entry for a new name. A known name gets its existing sequence back,
  // with everything already appended to it.
  SequencePtr& sequence = Shared<Registry>().Sequences[sequenceName];
  if (!sequence) sequence = Sequence::Create();
  return sequence;
}

void Remove(const std::string& sequenceName) { Shared<Registry>().Sequences.erase(sequenceName); }

void AddTweener(const std::string& sequenceName, const TweenPtr& tweener) {
  if (const SequencePtr sequence = GetSequence(sequenceName)) sequence->Append(tweener);
}

void InsertTweener(const std::string& sequenceName, const TweenPtr& tweener) {
  // Starts 0.3 s into the sequence whatever it holds already, so it can overlap appended tweens.
  if (const SequencePtr sequence = GetSequence(sequenceName)) sequence->Insert(kInsertionSeconds, tweener);
}

void Play(const std::string& sequenceName, bool reverse, ActionDelegate onFinish) {
  const SequencePtr sequence = GetSequence(sequenceName);
  if (!sequence) return;
  sequence->AppendCallback(std::move(onFinish));
  reverse ? sequence->PlayBackwards() : sequence->Play();
}

TweenPtr MoveTo(Transform& transform, float x, float y, float duration, ActionDelegate onFinish, Ease ease) {
  // Comes first, so that an unknown ease fails before a tween exists. The move itself also takes
  // the local depth to 0.
  RequireKnownEase(ease);
  return Tweens::MoveLocal(transform, {x, y, 0}, duration)->SetEase(ease)->OnComplete(std::move(onFinish));
}

TweenPtr MoveToByWorld(Transform& transform, float x, float y, float duration, ActionDelegate onFinish, Ease ease) {
  RequireKnownEase(ease);
  return Tweens::MoveWorld(transform, {x, y, 0}, duration)->SetEase(ease)->OnComplete(std::move(onFinish));
}

TweenPtr MoveToByAnchored(LayoutRect& rect, float x, float y, float duration, ActionDelegate onFinish) {
  return Tweens::MoveAnchored(rect, {x, y}, duration)->OnComplete(std::move(onFinish));
}

TweenPtr SizeDeltaTo(LayoutRect& rt, float x, float y, float duration, ActionDelegate onFinish) {
  return Tweens::Resize(rt, {x, y}, duration)->OnComplete(std::move(onFinish));
}

TweenPtr ScaleTo(Transform& transform, float x, float y, float duration) {
  return Tweens::Scale(transform, {x, y, 1}, duration);
}

// Each of the three legs takes half of `duration`, so the whole takes one and a half times as
// long. A resting scale of 2 goes to 2.2, 1.8 and back to 2. Only x is read, and both x and y end
// at it.
SequencePtr ScaleInAndOut(Transform& transform, float duration) {
  const float rest = transform.LocalScale().x;
  const SequencePtr sequence = Sequence::Create();
  for (const float scale : {kSwollenScale * rest, kShrunkenScale * rest, rest}) {
    sequence->Append(ScaleTo(transform, scale, scale, duration / 2));
  }
  return sequence;
}

TweenPtr Rotate(Transform& transform, float endValue, float duration) {
  return Tweens::Rotate(transform, {0, 0, endValue}, duration);
}

TweenPtr FadeTo(Transform& transform, float endValue, float duration, ActionDelegate onFinish) {
  return FadeTo(RequireComponent<CanvasGroup>(transform.Owner()), endValue, duration, std::move(onFinish));
}

TweenPtr FadeTo(CanvasGroup& cg, float endValue, float duration, ActionDelegate onFinish) {
  return Tweens::Fade(cg, endValue, duration)->OnComplete(std::move(onFinish));
}

TweenPtr ObjectFadeTo(SceneObject& obj, float endValue, float duration) {
  auto& group = RequireComponent<CanvasGroup>(obj);
  // Starts from transparent, whereas FadeTo starts from the alpha the group has.
  group.SetAlpha(0);
  return Tweens::Fade(group, endValue, duration);
}

TweenPtr TextFadeTo(StyledText& text, float endValue, float duration, ActionDelegate onFinish) {
  return Tweens::Fade(text, endValue, duration)->OnComplete(std::move(onFinish));
}

TweenPtr SkeletonFadeTo(Graphic& skeleton, float endValue, float duration) {
  return Tweens::Fade(skeleton, endValue, duration);
}

TweenPtr DOImageAlphaValue(Image& image, float endValue, float duration, ActionDelegate onFinish) {
  return Tweens::Fade(image, endValue, duration)->OnComplete(std::move(onFinish));
}

TweenPtr DoRawImageAlphaValue(SceneObject& obj, float endValue, float duration, ActionDelegate onFinish) {
  return Tweens::Fade(RequireComponent<RawImage>(obj), endValue, duration)->OnComplete(std::move(onFinish));
}

TweenPtr TextChangeColor(StyledText& text, float r, float g, float b, float duration, ActionDelegate onFinish) {
  // An even number of yoyo loops ends on the colour the text had before. `duration` is one loop,
  // so the callback comes after four times that.
  return Tweens::Tint(text, {r, g, b, 1}, duration)
      ->SetLoops(kColorLoops, LoopKind::Yoyo)
      ->OnComplete(std::move(onFinish));
}

TweenPtr DOSliderValue(Slider& slider, float endValue, float duration, ActionDelegate onFinish) {
  return Tweens::Slide(slider, endValue, duration)->OnComplete(std::move(onFinish));
}

void TweenSliderTo(Slider& target, float endValue, float duration, ActionDelegate onFinished) {
  DOSliderValue(target, endValue, duration, std::move(onFinished));
}

void IntValueChange(int start, int end, float duration, ActionIntDelegate onUpate, ActionDelegate onFinished) {
  // The tween runs through fractions and each is rounded before it is reported: 1.4 reports 1. The
  // same integer can therefore be reported several times in a row.
  const auto report = [onUpate = std::move(onUpate)](double value) { RunLogged([&] { onUpate(RoundToInt(value)); }); };
  Tweens::Number(start, end, duration, report)->OnComplete(std::move(onFinished));
}

// `x` is a local position and not a distance; the object swings between it and where it stands
// now.
TweenPtr MoveLeftRight(Transform& transform, float x, float duration) {
  return BackAndForth(Tweens::MoveLocalX(transform, x, duration));
}

// Swings between the present alpha and 1, so a text that is already opaque shows no change. The
// image version below sets the alpha to 0 first.
TweenPtr TextFadeInAndOut(StyledText& text, float duration) { return BackAndForth(Tweens::Fade(text, 1, duration)); }

TweenPtr DoImageFadeInAndOut(Image& image, float duration) {
  EngineHelper::SetImageAlpha(image.Owner(), 0);
  return BackAndForth(Tweens::Fade(image, 1, duration));
}

// Shrinks for half of `duration`, then swings without end between the small and the large scale. A
// resting scale of 1 with a factor of 0.1 goes to 0.9, then back and forth between 0.9 and 1.1.
// The returned tween is the first leg only; the swing is a tween of its own, started when that leg
// completes.
TweenPtr PlayBreatheFx(Transform& target, float factor, float duration) {
  const Vec3 rest = target.LocalScale();
  const auto breathe = [&target, full = rest * (1 + factor), duration] {
    BackAndForth(Tweens::Scale(target, full, duration)->SetEase(Ease::Linear));
  };
  return Tweens::Scale(target, rest * (1 - factor), duration / 2)
      ->SetEase(Ease::Linear)
      ->OnComplete(WhileAlive(&target, breathe));
}

// Winds up a little, swings to both sides and comes back to rest. An `endValue` of 20 visits +5,
// -20, +20 and 0 degrees from rest. The swings together take 17/16 of `duration`.
SequencePtr DoTurnTableIdleRotate(Transform& transform, float endValue, float duration, float delay) {
  const float rest = transform.LocalEulerAngles().z;
  const SequencePtr sequence = Sequence::Create();
  sequence->Append(Rotate(transform, rest + endValue / 4, duration / 16));
  sequence->Append(Rotate(transform, rest - endValue, duration / 4)->SetEase(Ease::InOutQuad));
  sequence->Append(Rotate(transform, rest + endValue, duration / 2)->SetEase(Ease::InOutQuart));
  sequence->Append(Rotate(transform, rest, duration / 4)->SetEase(Ease::InOutQuad));
  // Turns from rest to rest, which makes a pause of `delay` before the next loop.
  sequence->Append(Rotate(transform, rest, delay));
  sequence->SetLoops(Tween::kEndless);
  return sequence;
}

SequencePtr DoTurnTableLotteryRotate(Transform& transform, Transform& arrowTrans, Transform& endTrans, float duration,
                                     int round, ActionDelegate onFinished, Tween::EaseFunction easeFunc) {
  // Whole turns plus what the end mark lacks to a full one. With 3 rounds and a mark at 90 degrees
  // the wheel ends at 1080 + 270 = 1350, which cancels the mark's own angle when it sits on the
  // wheel.
  const float end = static_cast<float>(round) * kFullTurn + (kFullTurn - endTrans.LocalEulerAngles().z);
  const TweenPtr spin = Tweens::Rotate(transform, {0, 0, end}, duration, Tweens::Turn::FullWay);
  const SequencePtr sequence = Sequence::Create();
  sequence->Append(spin->SetEase(Ease::OutQuint)->SetEaseFunction(std::move(easeFunc)));
  sequence->OnUpdate(ArrowFlicker(transform, arrowTrans))->OnComplete(std::move(onFinished));
  return sequence;
}

// `ease` shapes the path and not the pace, which is OutQuad throughout. The path is the graph of
// the ease, `scale_X` wide and `scale_Y` high, drawn from the present position. When reversed it
// begins at the height of the ease's end instead.
TweenPtr DoEasePath(SceneObject& go, Ease ease, int pointCount, float duration, ActionDelegate onFinish, bool reverse,
                    float scale_X, float scale_Y) {
  Transform& transform = go.GetTransform();
  const Vec2 origin = transform.LocalPosition();
  std::vector<Vec2> points;
  for (const float height : SampleEase(ease, pointCount, reverse)) {
    // The number of points so far is the index of this one, so this runs from 0 to 1. SampleEase
    // has already refused a count of 0.
    const float across = static_cast<float>(points.size()) / static_cast<float>(pointCount);
    points.push_back(origin + Vec2(across * scale_X, height * scale_Y));
  }
  return Tweens::MoveLocalAlong(transform, std::move(points), duration)
      ->SetEase(Ease::OutQuad)
      ->OnComplete(std::move(onFinish));
}

void DoEaseScale(SceneObject& go, Ease ease, int pointCount, float duration, float endValue, bool reverse,
                 ActionDelegate onFinish) {
  const std::vector<float> samples = SampleEase(ease, pointCount, reverse);
  Transform& transform = go.GetTransform();
  const Vec2 start = transform.LocalScale();
  // Keeps a mirrored axis mirrored: from a scale of -1, an `endValue` of 2 leads to -2.
  const Vec2 end{start.x > 0 ? endValue : -endValue, start.y > 0 ? endValue : -endValue};
  const SequencePtr sequence = Sequence::Create();
  for (const float progress : samples) {
    const Vec2 scale = Lerp(start, end, progress);
    // There is one leg more than `pointCount`, because both ends are sampled: 10 points over 1 s
    // make 11 legs of 0.1 s.
    sequence->Append(ScaleTo(transform, scale.x, scale.y, duration / static_cast<float>(pointCount)));
  }
  sequence->AppendCallback(std::move(onFinish));
}

TweenPtr OnUpdateAction(Tween& tweener, ActionDelegate onUpate) { return tweener.OnUpdate(std::move(onUpate)); }

TweenPtr OnCompleteAction(Tween& tweener, ActionDelegate onComplete) {
  return tweener.OnComplete(std::move(onComplete));
}

TweenPtr DoPlay(Tween& tweener) {
  tweener.Play();
  return ShareOf(tweener);
}

void DoPause(Sequence& sequence) { sequence.Pause(); }

void DoKill(Tween& tweener, bool complete) { tweener.Kill(complete); }

void DoKill(Transform& target, bool complete) { Shared<TweenPlayer>().KillTweensOf(&target, complete); }

void DoDelay(Tween& tweener, float delay) { tweener.SetDelay(delay); }

// Rewinds instead of killing, and goes to the shared player, so it is not limited to the named
// sequences. The registry keeps its entries.
void StopAllTweener() { Shared<TweenPlayer>().RewindAll(); }

// The three weights add up to 1 for every `t`: at 0.5 they are 0.25, 0.5 and 0.25. The curve
// starts at `p0` and ends at `p2`, but is only drawn towards `p1`.
Vec2 BezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
  const float rest = 1 - t;
  return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec2 CalculateCubicBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  // A cubic curve is the blend of the two quadratic ones over its first and its last three points.
  return (1 - t) * BezierCurve(p0, p1, p2, t) + t * BezierCurve(p1, p2, p3, t);
}

Vec2 BezierTangent(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  // The derivative of the cubic is three times this curve over the differences of its points. The
  // factor is left out, since only the direction is returned.
  const Vec2 direction = BezierCurve(p1 - p0, p2 - p1, p3 - p2, t);
  // Coinciding points can give a zero vector, which has no direction and would divide by 0 when
  // normalized.
  return glm::length(direction) > 0 ? glm::normalize(direction) : Vec2(0);
}

}  // namespace brenix::TweenUtils
