/*
 * Registers the layout groups, layout elements and size fitter as Lua classes, along with two
 * functions for requesting a rebuild. The engine keeps a group's padding as one Padding value, but
 * scripts see four separate numbers, and a pair of templates bridges the two. LayoutGroup carries
 * what the line and grid groups have in common.
 */
#include "bindings/areas.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout_group.h"
#include "engine/ui/layout/size_fitter.h"

namespace brenix {
namespace {

// The side is a template argument, a pointer to a member of Padding, so each side yields its own
// function that Property can take at compile time.
template <float Padding::* Side>
float PaddingAt(const LayoutGroup& group) {
  return group.GetPadding().*Side;
}

// Changes one side and keeps the other three. With a padding of 4 all round, setting paddingLeft
// to 10 passes on 10 for the left and 4 for the rest.
template <float Padding::* Side>
void SetPaddingAt(LayoutGroup& group, float width) {
  // Works on a copy and hands the whole back through SetPadding, so the group learns of the change
  // from its own setter.
  Padding padding = group.GetPadding();
  padding.*Side = width;
  group.SetPadding(padding);
}

}  // namespace

void BindLayout(const LuaTable& engine) {
  Enum<MemberSize>(engine, "MemberSize");
  Enum<GridConstraint>(engine, "GridConstraint");
  Enum<SizeFit>(engine, "SizeFit");

  // MarkForRebuild and RebuildNow are two separate requests: the first marks a layout for
  // rebuilding, the second rebuilds it in the call.
  Toolbox(engine, "Layout").Static<&MarkLayoutForRebuild>("MarkForRebuild").Static<&RebuildLayoutNow>("RebuildNow");

  Class<LayoutGroup, Behaviour>(engine, "LayoutGroup")
      .Property<&PaddingAt<&Padding::left>, &SetPaddingAt<&Padding::left>>("paddingLeft")
      .Property<&PaddingAt<&Padding::right>, &SetPaddingAt<&Padding::right>>("paddingRight")
      .Property<&PaddingAt<&Padding::top>, &SetPaddingAt<&Padding::top>>("paddingTop")
      .Property<&PaddingAt<&Padding::bottom>, &SetPaddingAt<&Padding::bottom>>("paddingBottom")
      .Property<&LayoutGroup::GetAlignment, &LayoutGroup::SetAlignment>("alignment");

  // Horizontal and vertical groups differ in no script member, so spacing and member sizes are
  // registered once on this base.
  Class<LineLayoutGroup, LayoutGroup>(engine, "LineLayoutGroup")
      .Property<&LineLayoutGroup::Spacing, &LineLayoutGroup::SetSpacing>("spacing")
      .Property<&LineLayoutGroup::MemberWidth, &LineLayoutGroup::SetMemberWidth>("memberWidth")
      .Property<&LineLayoutGroup::MemberHeight, &LineLayoutGroup::SetMemberHeight>("memberHeight");
  Class<HorizontalLayoutGroup, LineLayoutGroup>(engine, "HorizontalLayoutGroup");
  Class<VerticalLayoutGroup, LineLayoutGroup>(engine, "VerticalLayoutGroup");

  // Spacing is registered here again because the grid derives from LayoutGroup and not from
  // LineLayoutGroup.
  Class<GridLayoutGroup, LayoutGroup>(engine, "GridLayoutGroup")
      .Property<&GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize>("cellSize")
      .Property<&GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing>("spacing")
      .Property<&GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint>("constraint")
      .Property<&GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount>("constraintCount");

  Class<LayoutElement, Behaviour>(engine, "LayoutElement")
      .Property<&LayoutElement::Min, &LayoutElement::SetMin>("min")
      .Property<&LayoutElement::Preferred, &LayoutElement::SetPreferred>("preferred")
      .Property<&LayoutElement::Flexible, &LayoutElement::SetFlexible>("flexible")
      .Property<&LayoutElement::LeftAlone, &LayoutElement::SetLeftAlone>("leftAlone");

  Class<SizeFitter, Behaviour>(engine, "SizeFitter")
      .Property<&SizeFitter::Width, &SizeFitter::SetWidth>("width")
      .Property<&SizeFitter::Height, &SizeFitter::SetHeight>("height");
}

}  // namespace brenix
