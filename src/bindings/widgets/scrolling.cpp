// The scroll list, the drag view and the drag handle.
#include "bindings/areas.h"
#include "widgets/drag/drag_view.h"
#include "widgets/drag/test_drag.h"
#include "widgets/list/scroll_rect_brenix.h"

namespace brenix {
namespace {

using List = ScrollRectBrenix;

// Adds the four properties that exist once per axis. The axis is a template argument, so the
// lambdas can use it without capturing anything; the prefix is an ordinary string that only builds
// names. BindAxis<0> with "horizontal" yields "horizontalNormalizedPosition", which reads and
// writes axis 0.
template <int Axis>
void BindAxis(Class<List, ScrollPanel>& binding, const std::string& axis) {
  // The joined names are temporaries that live until the end of this one chained statement, so no
  // pointer to them may be used after it.
  binding
      .Property((axis + "NormalizedPosition").c_str(), [](const List& list) { return list.NormalizedPosition(Axis); },
                [](List& list, double value) { list.SetNormalizedPosition(value, Axis); })
      .Property((axis + "Scrollbar").c_str(), [](const List& list) { return list.Scrollbar(Axis); },
                [](List& list, ScrollBar* bar) { list.SetScrollbar(bar, Axis); })
      .Property((axis + "ScrollbarVisibility").c_str(), [](const List& list) { return list.scrollbarVisibility[Axis]; },
                [](List& list, ScrollbarVisibility mode) { list.scrollbarVisibility[Axis] = mode; })
      .Property((axis + "ScrollbarSpacing").c_str(), [](const List& list) { return list.scrollbarSpacing[Axis]; },
                [](List& list, float spacing) { list.scrollbarSpacing[Axis] = spacing; });
}

// The list measures its bounds whenever it needs them, so it has no opinion on its size and no part in a rebuild.
void BindLayoutRole(Class<List, ScrollPanel>& binding) {
  // Getters without setters: scripts can ask for these values but have nothing to assign.
  for (const char* name : {"minWidth", "preferredWidth", "flexibleWidth", "minHeight", "preferredHeight",
                           "flexibleHeight", "layoutPriority"}) {
    // The answer is -1 for each of the seven names, whatever the list holds.
    binding.Property(name, [](const List&) { return -1; });
  }
  // Empty bodies let scripts call these names on a list without any effect on it.
  for (const char* name : {"CalculateLayoutInputHorizontal", "CalculateLayoutInputVertical", "SetLayoutHorizontal",
                           "SetLayoutVertical", "LayoutComplete", "GraphicUpdateComplete"}) {
    binding.Method(name, [](const List&) {});
  }
  // Kept out of the loop above because it takes an argument, which it ignores.
  binding.Method("Rebuild", [](const List&, const Value& /*executing*/) {});
}

// Runs from BindScrolling just after ScrollPanel, the base class named below, has been registered.
// The enums come first, ahead of the fields and properties that use their types.
void BindScrollList(const LuaTable& library) {
  Enum<MoveDirection>(library, "MoveDirection");
  Enum<MovementType>(library, "MovementType");
  Enum<ScrollbarVisibility>(library, "ScrollbarVisibility");

  // A named variable, not a temporary as for the other classes, because BindAxis and
  // BindLayoutRole take it by reference and go on adding to the same class.
  Class<List, ScrollPanel> binding(library, "ScrollRectBrenix");
  binding.Method<&List::NewItemAtStart>("NewItemAtStart")
      .Method<&List::NewItemAtEnd>("NewItemAtEnd")
      .Method<&List::DeleteItemAtStart>("DeleteItemAtStart")
      .Method<&List::DeleteItemAtEnd>("DeleteItemAtEnd")
      .Method<&List::RefreshItemSlots>("RefreshItemSlots")
      .Method<&List::RemoveItemSlot>("RemoveItemSlot")
      .Method<&List::NewItemSlot>("NewItemSlot")
      .Method<&List::AppendItemSlot>("AppendItemSlot")
      .Method<&List::SrollToCell>("SrollToCell")
      .Method<&List::SetContentAnchoredPosition>("SetContentAnchoredPosition")
      .Method<&List::OnDrag>("OnDrag")
      .Method<&List::OnScroll>("OnScroll")
      .Property(
          "normalizedPosition",
          [](const List& list) { return Vec2(list.NormalizedPosition(0), list.NormalizedPosition(1)); },
          [](List& list, Vec2 position) {
            // Each component goes to the axis of the same number, horizontal first. Writing (0.25,
            // 1) calls SetNormalizedPosition(0.25, 0) and then SetNormalizedPosition(1, 1).
            for (const int axis : {0, 1}) list.SetNormalizedPosition(position[axis], axis);
          })
      .Field<&List::totalCount>("totalCount")
      .Field<&List::direction>("direction")
      .Field<&List::reverseDirection>("reverseDirection")
      .Field<&List::threshold>("threshold")
      .Field<&List::addItemsIn1Frame>("addItemsIn1Frame")
      .Field<&List::enableAlphaOut>("enableAlphaOut")
      .Field<&List::SlotParent>("SlotParent")
      .Field<&List::movementType>("movementType")
      .Field<&List::elasticity>("elasticity")
      .Field<&List::rubberScale>("rubberScale")
      .Field<&List::inertia>("inertia")
      .Field<&List::scrollSensitivity>("scrollSensitivity")
      .Field<&List::onValueChanged>("onValueChanged");
  // The numbers must match the prefixes: axis 0 is also the first component of normalizedPosition
  // above, and axis 1 the second.
  BindAxis<0>(binding, "horizontal");
  BindAxis<1>(binding, "vertical");
  BindLayoutRole(binding);
}

}  // namespace

// Registers what the scroll list and the drag view have in common on ScrollPanel, then the two
// classes that name it as their base, then the drag handles. OnDrag is bound on the derived
// classes, while beginning and ending a drag are bound here on the base.
void BindScrolling(const LuaTable& library) {
  Class<ScrollPanel, Behaviour>(library, "ScrollPanel")
      .Method<&ScrollPanel::IsActive>("IsActive")
      .Method<&ScrollPanel::StopMovement>("StopMovement")
      .Method<&ScrollPanel::OnInitializePotentialDrag>("OnInitializePotentialDrag")
      .Method<&ScrollPanel::OnBeginDrag>("OnBeginDrag")
      .Method<&ScrollPanel::OnEndDrag>("OnEndDrag")
      .Field<&ScrollPanel::content>("content")
      .Field<&ScrollPanel::viewport>("viewport")
      .Field<&ScrollPanel::decelerationRate>("decelerationRate")
      .Field<&ScrollPanel::velocity>("velocity");
  BindScrollList(library);

  // SetContentAnchoredPosition takes a second argument, an offset, and ignores it; the position
  // alone moves the content.
  Class<DragView, ScrollPanel>(library, "DragView")
      .Method<&DragView::OnDrag>("OnDrag")
      .Method("SetContentAnchoredPosition",
              [](DragView& view, Vec2 position, const Value& /*offset*/) { view.SetContentAnchoredPosition(position); })
      .Field<&DragView::dragSlots>("dragSlots");
  // Reading rectTransform gives a pointer to the slot's own rectangle, not a copy. Assigning to it
  // is accepted and does nothing.
  Class<DragSlot, Behaviour>(library, "DragSlot")
      .Method<&DragSlot::SetLocalPositon>("SetLocalPositon")
      .Property(
          "rectTransform", [](const DragSlot& layer) { return &layer.GetLayoutRect(); }, [](DragSlot&, const Value&) {})
      .Field<&DragSlot::velocityRate>("velocityRate");

  // Each of the four drag handlers is bound as a method, next to a callback field of matching name
  // that scripts can fill.
  Class<TestDrag, Behaviour>(library, "TestDrag")
      .Method<&TestDrag::OnBeginDrag>("OnBeginDrag")
      .Method<&TestDrag::OnDrag>("OnDrag")
      .Method<&TestDrag::OnEndDrag>("OnEndDrag")
      .Method<&TestDrag::OnDrop>("OnDrop")
      .Field<&TestDrag::m_onBeginDrag>("m_onBeginDrag")
      .Field<&TestDrag::m_onDrag>("m_onDrag")
      .Field<&TestDrag::m_onEndDrag>("m_onEndDrag")
      .Field<&TestDrag::m_onDrop>("m_onDrop")
      .Field<&TestDrag::dragObj>("dragObj");
}

}  // namespace brenix
