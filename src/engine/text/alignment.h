// The nine places in a rectangle at which text, or a row of elements, can be put.
#pragma once

#include "engine/base/maths.h"

namespace brenix {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The point of a rectangle that an alignment names: (0, 0) is the lower-left corner, (1, 1) the upper-right.
inline Vec2 AlignmentPivot(Alignment alignment) {
  constexpr int kPerRow = 3;
  const int column = static_cast<int>(alignment) % kPerRow;
  const int row = static_cast<int>(alignment) / kPerRow;
  return {0.5f * column, 1 - 0.5f * row};
}

}  // namespace brenix
