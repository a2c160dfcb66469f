/*
 * Measures the way to each point once, so that At can turn a fraction into a distance and find its
 * segment by binary search.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"

namespace brenix {

Path::Path(std::vector<Vec2> points) : points_(std::move(points)), distances_(points_.size()) {
  if (points_.empty()) Fail("a path needs at least one point");
  for (size_t i = 1; i < points_.size(); ++i) {
    distances_[i] = distances_[i - 1] + glm::distance(points_[i - 1], points_[i]);
  }
}

Vec2 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.0f) * distances_.back();
  // Skips past points that coincide, so the segment below has a length. Through (0, 0), (3, 0) and
  // (3, 1), a half is distance 2 and gives (2, 0).
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  const float along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return Lerp(points_[next - 1], points_[next], along);
}

}  // namespace brenix
