// Between screen pixels and the planes of layout rectangles. A null camera is that of an overlay canvas, whose world
// space is the screen's.
#pragma once

#include <optional>

#include "engine/scene/layout_rect.h"

namespace brenix {

class Camera;

// Nothing when the rectangle's plane is seen edge on or lies behind the camera.
std::optional<Vec3> ScreenPointToWorld(const LayoutRect& rect, Vec2 screenPoint, const Camera* camera);
std::optional<Vec2> ScreenPointToLocal(const LayoutRect& rect, Vec2 screenPoint, const Camera* camera);
// A rectangle that is scaled to nothing contains no point.
bool ContainsScreenPoint(const LayoutRect& rect, Vec2 screenPoint, const Camera* camera);

Vec2 WorldToScreenPoint(Vec3 world, const Camera* camera);

}  // namespace brenix
