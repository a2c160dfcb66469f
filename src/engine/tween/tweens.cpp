/*
 * Builds ready-made tweens from two closures, a reader of the starting value and a writer that
 * gets this value and the progress. Start wraps the pair in a ValueTween and adds it to the
 * player. The reader runs when the tween first moves, not when it is made, so a tween placed later
 * in a sequence sets out from where the earlier ones left its target.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/random.h"
#include "engine/tween/path.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"

namespace brenix::Tweens {
namespace {

constexpr int kMostSwings = 1000;

// `read` answers the starting value; `write` gets that and the eased progress. Neither runs once the target is
// destroyed, so both may refer to it.
template <class Read, class Write>
class ValueTween final : public Tween {
 public:
  ValueTween(const EngineObject* target, float duration, Read read, Write write)
      : Tween(target, duration), read_(std::move(read)), write_(std::move(write)) {}

 private:
  void Begin() override { start_ = read_(); }

  void Show(double time, bool) override {
    const float progress = Progress(time);
    // Checked on each call, because one seek can call Show up to three times and a write may
    // destroy the target in between.
    if (write_ && !IsOrphaned()) (*write_)(start_, progress);
  }

  void Release() override {
    Tween::Release();
    // The writer may own a function that holds this tween, so it has to go along with the
    // callbacks.
    write_.reset();
  }

  Read read_;
  std::optional<Write> write_;
  std::invoke_result_t<Read> start_{};
};

template <class Read, class Write>
TweenPtr Start(const EngineObject* target, float duration, Read read, Write write) {
  auto tween = std::make_shared<ValueTween<Read, Write>>(target, duration, std::move(read), std::move(write));
  Shared<TweenPlayer>().Add(tween);
  return tween;
}

// Arrives at the end exactly, which rounding would not.
template <class T>
T Between(const T& start, const T& end, float progress) {
  return progress == 1 ? end : Lerp(start, end, progress);
}

template <class Target, class T, class Get, class Set>
TweenPtr Change(Target& target, Get get, Set set, T end, float duration) {
  return Start(
      &target, duration, [&target, get]() -> T { return std::invoke(get, target); },
      [&target, set, end](const T& start, float progress) { std::invoke(set, target, Between(start, end, progress)); });
}

// Only x and y follow the path; z is read at the start and kept. Path holds the progress to its
// two ends, so an overshooting ease waits there instead of swinging past.
template <class Get, class Set>
TweenPtr Follow(Transform& transform, Get get, Set set, std::vector<Vec2> points, float duration) {
  return Start(
      &transform, duration, [&transform, get] { return (transform.*get)().z; },
      [&transform, set, path = Path(std::move(points))](float z, float progress) {
        (transform.*set)(Vec3(path.At(progress), z));
      });
}

// Answers the offset from the resting place at each progress.
auto PlanSwings(const Shake& shake) {
  const int swings = std::clamp(shake.vibrato, 1, kMostSwings);
  std::vector<Vec2> offsets{Vec2(0)};
  for (int i = 0; i < swings; ++i) {
    const Quat stray = RotationFromEuler({0, 0, Random::Range(-shake.randomness, shake.randomness)});
    // The swings shrink evenly and change sides: four of them reach 1, -0.75, 0.5 and -0.25 of the
    // strength, each turned by its random angle. They are drawn when the tween is made, so its
    // loops repeat the same shake.
    const float reach = static_cast<float>(swings - i) / static_cast<float>(swings);
    offsets.emplace_back(stray * Vec3(shake.strength, 0) * (i % 2 == 0 ? reach : -reach));
  }
  offsets.emplace_back(0);

  return [offsets = std::move(offsets), wholeUnits = shake.wholeUnits](float progress) {
    // Four swings make six offsets with the zero at each end, so progress 0.5 is place 2.5,
    // halfway from the second swing to the third. The clamp keeps an overshooting ease inside the
    // list.
    const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
    // At progress 1 the place is the last index, which has no successor, so the last pair is used
    // with full weight on its end.
    const size_t from = std::min(static_cast<size_t>(place), offsets.size() - 2);
    const Vec2 offset = Lerp(offsets[from], offsets[from + 1], place - static_cast<float>(from));
    // Rounds the offset and not the position, so a resting place between whole units is kept.
    return wholeUnits ? glm::round(offset) : offset;
  };
}

}  // namespace

TweenPtr MoveLocal(Transform& transform, Vec3 end, float duration) {
  return Change(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

TweenPtr MoveLocalX(Transform& transform, float end, float duration) {
  const auto get = [](const Transform& moved) { return moved.LocalPosition().x; };
  const auto set = [](Transform& moved, float x) {
    // y and z are read anew at each write, so that other tweens can move them meanwhile.
    moved.SetLocalPosition({x, moved.LocalPosition().y, moved.LocalPosition().z});
  };
  return Change(transform, get, set, end, duration);
}

TweenPtr MoveWorld(Transform& transform, Vec3 end, float duration) {
  return Change(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

TweenPtr MoveAnchored(LayoutRect& rect, Vec2 end, float duration) {
  return Change(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, end, duration);
}

TweenPtr Scale(Transform& transform, Vec3 end, float duration) {
  return Change(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

TweenPtr Resize(LayoutRect& rect, Vec2 endSizeDelta, float duration) {
  return Change(rect, &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta, endSizeDelta, duration);
}

TweenPtr MoveLocalAlong(Transform& transform, std::vector<Vec2> points, float duration) {
  return Follow(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, std::move(points), duration);
}

TweenPtr MoveWorldAlong(Transform& transform, std::vector<Vec2> points, float duration) {
  return Follow(transform, &Transform::Position, &Transform::SetPosition, std::move(points), duration);
}

TweenPtr Rotate(Transform& transform, Vec3 endWorldDegrees, float duration, Turn turn) {
  return Start(
      &transform, duration, [&transform] { return transform.EulerAngles(); },
      [&transform, endWorldDegrees, turn](Vec3 start, float progress) {
        Vec3 way = endWorldDegrees - start;
        // Takes whole turns out of each axis by itself: from 350 to 10 the way is -340, which
        // becomes 20.
        if (turn == Turn::ShortestWay) way -= glm::round(way / kFullTurn) * kFullTurn;
        // Such a way would end at 370, so the last write sets the angles that were asked for.
        transform.SetEulerAngles(progress == 1 ? endWorldDegrees : start + way * progress);
      });
}

TweenPtr Fade(CanvasGroup& group, float endAlpha, float duration) {
  return Change(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, endAlpha, duration);
}

TweenPtr Fade(Graphic& graphic, float endAlpha, float duration) {
  return Change(graphic, &Graphic::Alpha, &Graphic::SetAlpha, endAlpha, duration);
}

TweenPtr Tint(Graphic& graphic, Color end, float duration) {
  return Change(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

TweenPtr Slide(Slider& slider, float end, float duration) {
  return Change(slider, &Slider::GetValue, &Slider::SetValue, end, duration);
}

TweenPtr Number(double start, double end, float duration, std::function<void(double)> write,
                const EngineObject* target) {
  // The caller fixes the start, so moving the target beforehand changes nothing. std::lerp gives
  // `end` exactly at 1, which makes Between unnecessary.
  return Start(
      target, duration, [start] { return start; },
      [end, write = std::move(write)](double from, float progress) { write(std::lerp(from, end, progress)); });
}

TweenPtr ShakeLocal(Transform& transform, const Shake& shake, float duration) {
  const auto read = [&transform] { return transform.LocalPosition(); };
  auto write = [&transform, offsetAt = PlanSwings(shake)](Vec3 rest, float progress) {
    transform.SetLocalPosition(rest + Vec3(offsetAt(progress), 0));
  };
  // An unset ease is out-quad, which has covered 0.75 by half time and would crowd the swings into
  // the beginning. Linear gives each the same time.
  return Start(&transform, duration, read, std::move(write))->SetEase(Ease::Linear);
}

TweenPtr ShakeAnchored(LayoutRect& rect, const Shake& shake, float duration) {
  const auto read = [&rect] { return rect.AnchoredPosition(); };
  // Each write starts from the same resting place, so offsets do not add up, and the final offset
  // of 0 puts the target back.
  auto write = [&rect, offsetAt = PlanSwings(shake)](Vec2 rest, float progress) {
    rect.SetAnchoredPosition(rest + offsetAt(progress));
  };
  return Start(&rect, duration, read, std::move(write))->SetEase(Ease::Linear);
}

}  // namespace brenix::Tweens
