// A layout group that gives every child a cell of the same size, from the upper left on.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace brenix {

// A flexible grid has as many columns as fit its width. One of fixed rows fills column by column, the others row by
// row.
enum class GridConstraint { Flexible, FixedColumns, FixedRows };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { Set(cellSize_, size); }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Set(spacing_, spacing); }
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) { Set(constraint_, constraint); }
  // The fixed number of columns or rows; at least 1.
  int ConstraintCount() const { return std::max(constraintCount_, 1); }
  void SetConstraintCount(int count) { Set(constraintCount_, count); }

  void Arrange(int axis) override;
  void Fields(FieldList& fields) override;

 private:
  Sizes Needs(int axis) const override;

  // The axis along which neighbouring children lie.
  int FillAxis() const { return constraint_ == GridConstraint::FixedRows ? 1 : 0; }
  int CellsPerLine(int count) const;
  // Of `count` children in lines of `perLine`.
  float Extent(int axis, int count, int perLine) const;

  Vec2 cellSize_{100};
  Vec2 spacing_{0};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace brenix
