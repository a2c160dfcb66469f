/*
 * Turns a screen point into a ray and cuts it with the rectangle's plane; the local point and the
 * containment test build on that result and pass on its failure.
 */
#include "engine/ui/screen_space.h"

#include <cmath>

#include "engine/render/camera.h"

namespace brenix {
namespace {

constexpr float kEdgeOn = 1e-6f;

}  // namespace

std::optional<Vec3> ScreenPointToWorld(const LayoutRect& rect, Vec2 screenPoint, const Camera* camera) {
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, -Camera::kCanvasDistance)};
  const Vec3 normal = rect.Rotation() * Vec3(0, 0, 1);
  const float slope = glm::dot(normal, ray.direction);
  // The slope is the divisor below, and near zero it would throw the hit point immensely far away.
  if (std::abs(slope) < kEdgeOn) return std::nullopt;
  // For a plane at z = 0 facing along z, a ray from z = -100 with direction (0, 0, 1) hits at 100
  // / 1. A negative result lies behind the ray's start.
  const float distance = glm::dot(normal, rect.Position() - ray.origin) / slope;
  if (distance < 0) return std::nullopt;
  return ray.origin + ray.direction * distance;
}

std::optional<Vec2> ScreenPointToLocal(const LayoutRect& rect, Vec2 screenPoint, const Camera* camera) {
  const auto world = ScreenPointToWorld(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  return Vec2(rect.InverseTransformPoint(*world));
}

bool ContainsScreenPoint(const LayoutRect& rect, Vec2 screenPoint, const Camera* camera) {
  const Vec3 scale = rect.WorldScale();
  // Tested first, because a scale of zero cannot be inverted to reach local space.
  if (scale.x == 0 || scale.y == 0) return false;
  const auto local = ScreenPointToLocal(rect, screenPoint, camera);
  return local && rect.GetRect().Contains(*local);
}

Vec2 WorldToScreenPoint(Vec3 world, const Camera* camera) { return camera ? camera->WorldToScreenPoint(world) : world; }

}  // namespace brenix
