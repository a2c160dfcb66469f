/*
 * Numbers the children from 0 and turns each number into a cell, by remainder along the fill axis
 * and by division across it. Asking for room and placing share one formula for the extent.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<GridLayoutGroup> kRegistered;

// Keeps a cell that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.001f;

}  // namespace

void GridLayoutGroup::Arrange(int axis) {
  const std::vector<LayoutRect*> members = Members();
  const int count = static_cast<int>(members.size());
  const int perLine = CellsPerLine(count);
  const float start = AlignedOffset(axis, Extent(axis, count, perLine));
  for (int i = 0; i < count; ++i) {
    // With 3 cells per line, child 4 gets cell 1 on both axes, from 4 % 3 and 4 / 3.
    const int cell = axis == FillAxis() ? i % perLine : i / perLine;
    Place(*members[i], axis, start + static_cast<float>(cell) * (cellSize_ + spacing_)[axis], cellSize_[axis]);
  }
}

void GridLayoutGroup::Fields(FieldList& fields) {
  LayoutGroup::Fields(fields);
  fields("cellSize", cellSize_);
  fields("spacing", spacing_);
  fields("constraint", constraint_);
  fields("constraintCount", constraintCount_);
}

LayoutGroup::Sizes GridLayoutGroup::Needs(int axis) const {
  const int count = static_cast<int>(Members().size());
  // Five children need one column at least and would like three.
  if (constraint_ == GridConstraint::Flexible && axis == 0) {
    // Free to choose its width, it would like to be square.
    return {Extent(axis, count, 1), Extent(axis, count, std::max(RoundToInt(std::ceil(std::sqrt(count))), 1))};
  }
  const float extent = Extent(axis, count, CellsPerLine(count));
  return {extent, extent};
}

int GridLayoutGroup::CellsPerLine(int count) const {
  if (constraint_ != GridConstraint::Flexible) return ConstraintCount();
  const float pitch = cellSize_.x + spacing_.x;
  // The last cell needs no gap after it, so one spacing is added to the room: a width of 320 with
  // cells of 100 and gaps of 10 gives 330 / 110, or 3. The lower bound of 1 keeps later divisions
  // by the result valid.
  return std::max(pitch > 0 ? RoundToInt(std::floor((Room(0) + spacing_.x + kFitTolerance) / pitch)) : count, 1);
}

float GridLayoutGroup::Extent(int axis, int count, int perLine) const {
  if (count == 0) return 0;
  const int cells = axis == FillAxis() ? std::min(count, perLine) : (count - 1) / perLine + 1;
  return static_cast<float>(cells) * (cellSize_ + spacing_)[axis] - spacing_[axis];
}

}  // namespace brenix
