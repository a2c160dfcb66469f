// Straight segments through a list of points, walked at an even speed.
#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace brenix {

class Path {
 public:
  // Fails without points.
  explicit Path(std::vector<Vec2> points);

  // The point at a fraction of the whole length, held to the two ends.
  Vec2 At(float fraction) const;

 private:
  std::vector<Vec2> points_;
  std::vector<float> distances_;  // From the first point to each.
};

}  // namespace brenix
