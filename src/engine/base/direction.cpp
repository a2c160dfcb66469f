/*
 * Builds the rotation from the cross product as axis and atan2 as angle, which needs no unit
 * vectors.
 */
#include "engine/base/direction.h"

#include <cmath>

#include <glm/ext/quaternion_trigonometric.hpp>

namespace brenix {

Quat RotationBetween(Vec3 from, Vec3 to) {
  if (from == Vec3(0) || to == Vec3(0)) return kNoRotation;
  Vec3 axis = glm::cross(from, to);
  const float angle = std::atan2(glm::length(axis), glm::dot(from, to));
  // Parallel vectors have no cross product, and normalizing zero would give NaN.
  if (glm::length(axis) == 0) axis = from.z == 0 ? Vec3(0, 0, 1) : glm::cross(from, Vec3(1, 0, 0));
  return glm::angleAxis(angle, glm::normalize(axis));
}

}  // namespace brenix
