/*
 * Lets layout groups arrange plain boxes in a 300 by 200 panel and compares the resulting
 * rectangles. Boxes runs a frame, so that pending layout is carried out, and then converts each
 * active child to coordinates that count right and down from the panel's upper left corner.
 * Expected values can thus be added up from padding, spacing and sizes.
 */
#include <vector>

#include "engine/ui/canvas_updates.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "tests/support/engine_test.h"

namespace brenix {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of Rect
// and not in the unnamed one below.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}) {}x{}", rect.x, rect.y, rect.width, rect.height);
}

namespace {

using testing::ElementsAre;

class LayoutGroups : public EngineTest {
 protected:
  // Without a parent the box becomes a root, which is how the panel itself is made.
  static SceneObject& Add(const SceneObject* parent, Vec2 size) {
    SceneObject& object = SceneObject::Create("box", parent ? &parent->GetTransform() : nullptr);
    object.GetLayoutRect().SetSizeDelta(size);
    return object;
  }

  // The active children's boxes after a frame, with y counting down from the panel's upper left corner.
  std::vector<Rect> Boxes() {
    RunFrame();
    const Rect outer = panel.GetLayoutRect().GetRect();
    std::vector<Rect> boxes;
    for (const Transform* child : panel.GetTransform().Children()) {
      const Rect own = child->GetLayoutRect().GetRect();
      const Vec3 at = child->LocalPosition();
      if (!child->Owner().ActiveSelf()) continue;
      // Positions run from pivot to pivot, and GetRect is relative to its own pivot. A 50 by 40
      // box at (80, -10) in the panel gives 80 - 25 + 150 = 205 across and 100 + 10 - 20 = 90
      // down.
      boxes.push_back({at.x + own.x - outer.x, outer.Max().y - at.y - own.Max().y, own.width, own.height});
    }
    return boxes;
  }

  SceneObject& panel = Add(nullptr, {300, 200});
};

TEST_F(LayoutGroups, RowFollowsItsChildrenAsTheyComeGoAndGrow) {
  auto& row = panel.AddComponent<HorizontalLayoutGroup>();
  row.SetPadding({.right = 10, .top = 20});
  row.SetSpacing(5);
  row.SetAlignment(Alignment::MiddleRight);
  SceneObject& first = Add(&panel, {50, 40});
  SceneObject& second = Add(&panel, {30, 80});
  // The right edge is 300 - 10 = 290 and the row is 50 + 5 + 30 = 85 wide, so it starts at 205.
  // Below the top padding the middle is at 20 + 180 / 2 = 110, and each box is centred on it.
  EXPECT_THAT(Boxes(), ElementsAre(Rect{205, 90, 50, 40}, Rect{260, 70, 30, 80}));

  second.GetLayoutRect().SetSizeDelta({100, 80});
  EXPECT_THAT(Boxes(), ElementsAre(Rect{135, 90, 50, 40}, Rect{190, 70, 100, 80}));
  second.SetActive(false);
  EXPECT_THAT(Boxes(), ElementsAre(Rect{240, 90, 50, 40}));

  // The row no longer places this child, so the position set by hand stays: its centre is half its
  // size in from the upper left corner.
  first.AddComponent<LayoutElement>().SetLeftAlone(true);
  first.GetLayoutRect().SetAnchoredPosition({25, -20});
  EXPECT_THAT(Boxes(), ElementsAre(Rect{0, 0, 50, 40}));
}

TEST_F(LayoutGroups, ColumnSharesSpareRoomAndShrinksTowardsTheMinimum) {
  auto& column = panel.AddComponent<VerticalLayoutGroup>();
  column.SetMemberWidth(MemberSize::Stretch);
  column.SetMemberHeight(MemberSize::Preferred);
  for (const float share : {1, 3}) {
    auto& element = Add(&panel, {1, 1}).AddComponent<LayoutElement>();
    // The -1 leaves the width without a wish of its own; only heights are under test.
    element.SetMin({-1, 10 * share});
    element.SetPreferred({-1, 60});
    element.SetFlexible({-1, share});
  }
  // Preferred heights take 120 of 200, and the spare 80 is split 1 to 3: 60 + 20 and 60 + 60.
  EXPECT_THAT(Boxes(), ElementsAre(Rect{0, 0, 300, 80}, Rect{0, 80, 300, 120}));
  panel.GetLayoutRect().SetSizeDelta({100, 80});
  // A height of 80 is halfway between the minimum sum, 40, and the preferred sum, 120, so each
  // child is halfway too: 10 + 25 = 35 and 30 + 15 = 45.
  EXPECT_THAT(Boxes(), ElementsAre(Rect{0, 0, 100, 35}, Rect{0, 35, 100, 45}));
}

TEST_F(LayoutGroups, GridWrapsAtItsWidthOrItsFixedCount) {
  auto& grid = panel.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({90, 50});
  grid.SetSpacing({15, 10});
  panel.AddComponent<SizeFitter>().SetHeight(SizeFit::Preferred);
  for (int i = 0; i < 5; ++i) Add(&panel, {1, 1});

  struct Case {
    GridConstraint constraint;
    Rect fourth;
    float height;
  };
  // Three columns need 3 * 90 + 2 * 15 = 300, exactly the panel's width, so the fourth cell opens
  // a second row. The fixed count is left at its default of two. Two columns need three rows, 3 *
  // 50 + 2 * 10 = 170; two rows are filled column by column, which puts the fourth cell second in
  // the second column.
  for (const auto& [constraint, fourth, height] : {Case{GridConstraint::Flexible, {0, 60, 90, 50}, 110},
                                                   {GridConstraint::FixedColumns, {105, 60, 90, 50}, 170},
                                                   {GridConstraint::FixedRows, {105, 60, 90, 50}, 110}}) {
    grid.SetConstraint(constraint);
    // Boxes runs the frame that also fits the height, so it has to come before the next check.
    EXPECT_EQ(Boxes()[3], fourth);
    EXPECT_EQ(panel.GetLayoutRect().Size().y, height);
  }
}

TEST_F(LayoutGroups, NestedFittersSettleInOneRebuildAndThenRest) {
  const auto fittedColumn = [](SceneObject& object) -> SceneObject& {
    object.AddComponent<VerticalLayoutGroup>();
    object.AddComponent<SizeFitter>().SetHeight(SizeFit::Preferred);
    return object;
  };
  SceneObject& inner = fittedColumn(Add(&fittedColumn(panel), {50, 1}));
  Add(&panel, {50, 10});
  Add(&inner, {50, 30});
  Add(&inner, {50, 40});
  // The inner column must be fitted first, to 30 + 40 = 70, for the outer one to reach 70 + 10 =
  // 80.
  EXPECT_THAT(Boxes(), ElementsAre(Rect{0, 0, 50, 70}, Rect{0, 70, 50, 10}));
  EXPECT_EQ(panel.GetLayoutRect().Size().y, 80);
  RunFrames(3);
  // Fitting changes sizes, which must not ask for another layout in the following frames.
  EXPECT_EQ(Shared<CanvasUpdates>().LayoutRebuilds(), 1);
}

}  // namespace
}  // namespace brenix
