// The recycling scroll list. Of its items only a window exists, as the slots under the content, and rows come and go at
// both ends so that the content covers the viewport. The grid on the content has the records and makes the slots.
//
// A position counts items from the top or the left; it is the data index unless the direction is reversed. The class is
// spread over scroll_rect_{rows,edits,physics,position}.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/controls/scroll_bar.h"
#include "widgets/drag/scroll_panel.h"

namespace brenix {

class GridLayoutGroup;
class ItemSlot;

enum class MoveDirection { Vertical = -1, Horizontal = 1 };
enum class MovementType { Unrestricted, Elastic, Clamped };
// The last is the same as AutoHide.
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

class ScrollRectBrenix : public ScrollPanel, public ScrollHandler {
 public:
  // In place of an index: whichever end of the window can change.
  static constexpr int kEitherEnd = -1;

  // The window's first position, and the one after its last.
  int WindowStart() const { return windowStart_; }
  int WindowEnd() const { return windowStart_ + (content ? content->ChildCount() : 0); }

  // Each answers the size of the row along the axis, or 0 when it did nothing.
  float NewItemAtStart(bool enableAlpha);
  float NewItemAtEnd(bool enableAlpha);
  float DeleteItemAtStart();
  float DeleteItemAtEnd();

  void RefreshItemSlots(int count, const std::string& itemName, int startIndex);
  // A slot goes before its record does, and comes after it. False, with nothing changed, when no slot can be made.
  void RemoveItemSlot(int index);
  bool NewItemSlot(int index);
  bool AppendItemSlot();
  // Until the item at that position is at the viewport's edge, or the list can move no further. In units a second.
  void SrollToCell(int index, float speed);

  // Takes only the list's axis, and brings the rows up to date.
  void SetContentAnchoredPosition(Vec2 position);

  // From 0 at the list's start to 1 at its end, estimated from the window; beyond them while overstretched.
  double NormalizedPosition(int axis) const;
  void SetNormalizedPosition(double value, int axis);
  ScrollBar* Scrollbar(int axis) const { return scrollbars_[axis].Get(); }
  void SetScrollbar(ScrollBar* bar, int axis);

  void OnDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  // Negative for a list without ends.
  int totalCount = 0;
  MoveDirection direction = MoveDirection::Vertical;
  bool reverseDirection = false;
  // How much content may lie beyond the viewport before rows go. It grows with the rows.
  float threshold = 100;
  // Otherwise a refresh adds a row a frame.
  bool addItemsIn1Frame = false;
  // Whether new slots may fade in.
  bool enableAlphaOut = true;
  // Where spare slots are parked. Without it they go back to the object cache.
  Handle<LayoutRect> SlotParent;

  MovementType movementType = MovementType::Elastic;
  // The smoothing time of the elastic return, in seconds.
  float elasticity = 0.1f;
  float rubberScale = 1;
  bool inertia = true;
  float scrollSensitivity = 1;

  // By axis.
  std::array<ScrollbarVisibility, 2> scrollbarVisibility{};
  Vec2 scrollbarSpacing{0};
  // With the normalized position.
  Event<Vec2> onValueChanged;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Side { Start, End };

  // The whole list along an axis, were all items of the window's mean size.
  struct Extent {
    // What of the list does not fit into the viewport, and what of it has passed the viewport's edge.
    double range;
    double passed;
  };

  int Axis() const { return direction == MoveDirection::Vertical ? 1 : 0; }
  // The move of the content that scrolls towards the list's end.
  Vec2 GetVector(float value) const { return Axis() == 1 ? Vec2(0, value) : Vec2(-value, 0); }
  bool IsEndless() const { return totalCount < 0; }
  bool IsMoving() const { return dragging_ || velocity != Vec2(0); }
  // From a position to a data index, and back.
  int Mirrored(int index) const { return reverseDirection ? totalCount - index - 1 : index; }

  // Rows.
  int RowWidth();
  float Spacing();
  float GetSize(const ItemSlot& slot);
  float Overhang(const Rect& box, Side side, int axis) const;
  bool HasRowBeyond(Side side);
  float NewRow(Side side, bool enableAlpha);
  void MakeRoomFor(float rowSize);
  bool AddRows(Side side, float gap);
  bool RemoveRows(Side side, float surplus);
  void UpdateItems();
  void ShiftContent(float distance);
  ItemSlot* CreateItemSlot(bool enableAlpha);
  float DropSlot(int child);
  void Recycle(SceneObject& object);

  // Edits.
  void Trim();
  void UpdateLaidOutItems();
  void Renumber();
  void ResetContentPos();
  Routine Fill(bool gradually);
  Routine ScrollToPosition(int position, float speed);
  double SkipRowsTowards(int position, double budget);
  bool StepTowards(int position, float step);

  // Physics.
  void OnLateUpdate() override;
  Routine ActivateViewport();
  Vec2 CalculateOffset(Vec2 delta = Vec2(0)) const;
  Vec2 OffsetAtEnds(Vec2 position);
  void MoveWithinLimits(Vec2 position);
  void MoveFreely(Vec2 offset, float seconds);
  // Answers whether the position or the bounds differed from those recorded.
  bool UpdatePrevData();

  // Position.
  std::optional<Extent> Estimate(int axis) const;
  void MoveWindowTo(double fraction);
  template <int Axis>
  void OnScrollbarMoved(float value);
  void ListenToScrollbars(bool listen);
  void UpdateScrollbars(Vec2 offset);
  void UpdateScrollbarVisibility();

  std::string itemName_;
  int windowStart_ = 0;
  std::optional<int> rowWidth_;
  std::optional<float> spacing_;
  Handle<GridLayoutGroup> gridLayout_;
  std::array<Handle<ScrollBar>, 2> scrollbars_;
  bool updatingScrollbars_ = false;
  Rect prevViewBounds_;
  Rect prevContentBounds_;
  int prevWindowStart_ = 0;
  int prevWindowEnd_ = 0;
  int prevTotalCount_ = 0;
  int framesToSkip_ = 0;
};

}  // namespace brenix
