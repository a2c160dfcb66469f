// The tweens of the engine's properties. Each runs from the value that it finds when it first moves, and has the
// component that it changes as its target.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/layout_rect.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_player.h"

namespace brenix {

class CanvasGroup;
class Graphic;
class Slider;

namespace Tweens {

TweenPtr MoveLocal(Transform& transform, Vec3 end, float duration);
TweenPtr MoveLocalX(Transform& transform, float end, float duration);
TweenPtr MoveWorld(Transform& transform, Vec3 end, float duration);
TweenPtr MoveAnchored(LayoutRect& rect, Vec2 end, float duration);
TweenPtr Scale(Transform& transform, Vec3 end, float duration);
TweenPtr Resize(LayoutRect& rect, Vec2 endSizeDelta, float duration);

// z stays as it is.
TweenPtr MoveLocalAlong(Transform& transform, std::vector<Vec2> points, float duration);
TweenPtr MoveWorldAlong(Transform& transform, std::vector<Vec2> points, float duration);

// The full way turns through the whole difference, so 720 degrees is two turns.
enum class Turn { ShortestWay, FullWay };
TweenPtr Rotate(Transform& transform, Vec3 endWorldDegrees, float duration, Turn turn = Turn::ShortestWay);

TweenPtr Fade(CanvasGroup& group, float endAlpha, float duration);
TweenPtr Fade(Graphic& graphic, float endAlpha, float duration);
TweenPtr Tint(Graphic& graphic, Color end, float duration);
TweenPtr Slide(Slider& slider, float end, float duration);

// Hands each value to `write`. With a target, it ends when that is destroyed.
TweenPtr Number(double start, double end, float duration, std::function<void(double)> write,
                const EngineObject* target = nullptr);

// Swings to either side in turn, less far each time, and ends where it began.
struct Shake {
  // The first swing's offset.
  Vec2 strength{};
  // The number of swings.
  int vibrato = 1;
  // The most that a swing strays from its line, in degrees.
  float randomness = 0;
  bool wholeUnits = false;
};
TweenPtr ShakeLocal(Transform& transform, const Shake& shake, float duration);
TweenPtr ShakeAnchored(LayoutRect& rect, const Shake& shake, float duration);

}  // namespace Tweens
}  // namespace brenix
