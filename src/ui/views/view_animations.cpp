/*
 * Builds the tween sequence for a view's opening or closing from its kind. PlayOpening() and
 * PlayClosing() read the view's present position as its resting place, AwayFrom() works out the
 * far end of a slide or drop, and a short-lived Choreography sets the starting values and chains
 * the steps. The caller gets a sequence that outlives its builder, and attaches its own
 * completion. An opening must start with the view at rest, or it would settle wherever the last
 * closing left it.
 */
#include "ui/views/view_animations.h"

#include "core/toolbox/engine_helper_animations.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace brenix {
namespace {

using enum ViewAnimantion;

using EngineHelper::kCommonPop;
using EngineHelper::kFastPop;

constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.2f;
// Indexed by axis in AwayFrom(): x for the sideways kinds, y for the vertical ones.
constexpr Vec2 kSlideReach{320, 600};
constexpr float kSlideMargin = 20;

constexpr float kDropSeconds = 0.15f;
constexpr float kBounceSeconds = 0.07f;
constexpr float kBounce = 50;
constexpr float kRise = 200;
constexpr float kRiseAlpha = 0.3f;
constexpr float kVanishSeconds = 0.08f;

// Builds one sequence on one view. Every step is linear but the fade of a pop.
class Choreography {
 public:
  explicit Choreography(CanvasGroup& view) : group_(view), transform_(view.GetTransform()) {}

  SequencePtr Pop(bool opens, EngineHelper::PopTimes times) const {
    EngineHelper::AddPop(*sequence_, transform_, group_, opens, times);
    return sequence_;
  }

  SequencePtr FadeTo(float alpha) const {
    // Starts from the opposite end, which works because the callers pass only 0 or 1.
    group_.SetAlpha(1 - alpha);
    return Then(Tweens::Fade(group_, alpha, kFadeSeconds));
  }

  SequencePtr Slide(Vec3 from, Vec3 to) const {
    transform_.SetLocalPosition(from);
    return Then(Tweens::MoveLocal(transform_, to, kSlideSeconds));
  }

  // `side` is 1 from above, and -1 from below.
  SequencePtr DropIn(Vec3 from, Vec3 to, float side) const {
    group_.SetAlpha(1);
    transform_.SetLocalPosition(from);
    // Overshoots by 50 and swings back. From above, with home at y 0 and no distance given, the
    // view goes 600, -50, 50, 0 in 0.29 seconds; from below the signs are reversed.
    const Vec3 bounce(0, side * kBounce, 0);
    Then(Tweens::MoveLocal(transform_, to - bounce, kDropSeconds));
    Then(Tweens::MoveLocal(transform_, to + bounce, kBounceSeconds));
    return Then(Tweens::MoveLocal(transform_, to, kBounceSeconds));
  }

  SequencePtr FloatAway(float side) const {
    group_.SetAlpha(1);
    Then(Tweens::MoveLocal(transform_, transform_.LocalPosition() + Vec3(0, side * kRise, 0), kDropSeconds));
    // Inserted at 0 and not appended, so it runs beside the rise. Alpha reaches 0.3 after 0.07
    // seconds, holds until the rise ends at 0.15, and is 0 at 0.23.
    sequence_->Insert(0, Tweens::Fade(group_, kRiseAlpha, kBounceSeconds)->SetEase(Ease::Linear));
    return Then(Tweens::Fade(group_, 0, kVanishSeconds));
  }

 private:
  SequencePtr Then(const TweenPtr& step) const {
    sequence_->Append(step->SetEase(Ease::Linear));
    return sequence_;
  }

  CanvasGroup& group_;
  Transform& transform_;
  // Made once per builder, so a Choreography serves for a single animation; a second one would be
  // chained onto the first.
  SequencePtr sequence_ = Sequence::Create();
};

// Where a sliding view is while it is away. Without a distance, all but one kind mirror the view's own offset.
Vec3 AwayFrom(Vec3 home, ViewAnimantion kind, int moveDistance) {
  const int axis = kind == LeftRight || kind == RightLeft ? 0 : 1;
  const float side = kind == RightLeft || kind == UpDown ? 1 : -1;
  if (moveDistance != 0) {
    // With home at x 10 and a distance of 500, LeftRight gives 10 - 520 = -510.
    home[axis] += side * (static_cast<float>(moveDistance) + kSlideMargin);
  } else {
    // With home at x 10, LeftRight gives -320 + 10 = -310, and RightLeft gives 320 - 10 = 310.
    home[axis] = side * kSlideReach[axis] + (kind == LeftRight ? home[axis] : -home[axis]);
  }
  return home;
}

}  // namespace

void ViewTweens::Fields(FieldList& fields) {
  fields("startAnim", startAnim);
  fields("endAnim", endAnim);
}

SequencePtr PlayOpening(ViewAnimantion kind, CanvasGroup& view, int moveDistance) {
  const Vec3 home = view.GetTransform().LocalPosition(), away = AwayFrom(home, kind, moveDistance);
  switch (kind) {
    case Common: return Choreography(view).Pop(true, kCommonPop);
    case FastCommon: return Choreography(view).Pop(true, kFastPop);
    case Fade: return Choreography(view).FadeTo(1);
    case LeftRight:
    case RightLeft: return Choreography(view).Slide(away, home);
    case UpDown: return Choreography(view).DropIn(away, home, 1);
    case DownUp: return Choreography(view).DropIn(away, home, -1);
    default: return nullptr;
  }
}

SequencePtr PlayClosing(ViewAnimantion kind, CanvasGroup& view, int moveDistance) {
  const Vec3 home = view.GetTransform().LocalPosition();
  switch (kind) {
    case Common: return Choreography(view).Pop(false, kCommonPop);
    case FastCommon: return Choreography(view).Pop(false, kFastPop);
    case Fade: return Choreography(view).FadeTo(0);
    case LeftRight:
    case RightLeft: return Choreography(view).Slide(home, AwayFrom(home, kind, moveDistance));
    // The vertical kinds leave by a fixed 200, whatever moveDistance says.
    case UpDown: return Choreography(view).FloatAway(1);
    case DownUp: return Choreography(view).FloatAway(-1);
    default: return nullptr;
  }
}

}  // namespace brenix
