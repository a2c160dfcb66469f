// The scroll list's window: the rows at its ends, and where slots come from and go to.
#include <algorithm>

#include "content/cache/object_cache.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_updates.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/line_layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "widgets/list/scroll_rect_brenix.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {
namespace {

// A margin of more than a row keeps a removal from opening a gap that the next update would fill again.
constexpr float kThresholdPerRow = 1.1f;
// Less than this is a rounding error, and no gap.
constexpr float kSmallestGap = 0.005f;
constexpr float kFadeSeconds = 0.15f;
constexpr Vec3 kParkingPlace{10000, 10000, 0};

void FadeIn(SceneObject& object) {
  auto& group = object.GetOrAddComponent<CanvasGroup>();
  group.SetIgnoreParentGroups(true);
  group.SetAlpha(0);
  Shared<TweenPlayer>().KillTweensOf(&group);
  Tweens::Fade(group, 1, kFadeSeconds)->SetEase(Ease::Linear)->OnComplete(Bind<&CanvasGroup::DestroyNow>(&group));
}

}  // namespace

float ScrollRectBrenix::NewItemAtStart(bool enableAlpha) {
  if (!content || !HasRowBeyond(Side::Start)) return 0;
  std::vector<ItemSlot*> row;
  while (std::ssize(row) < RowWidth()) {
    ItemSlot* slot = CreateItemSlot(enableAlpha);
    if (!slot) {
      for (const ItemSlot* taken : row) Recycle(taken->Owner());
      return 0;
    }
    row.push_back(slot);
  }
  float size = 0;
  for (ItemSlot* slot : row) {
    size = std::max(size, GetSize(*slot));
    slot->GetTransform().SetAsFirstSibling();
    slot->BindValue(Mirrored(--windowStart_));
  }
  if (!reverseDirection) ShiftContent(size);
  MakeRoomFor(size);
  return size;
}

float ScrollRectBrenix::NewItemAtEnd(bool enableAlpha) {
  if (!content) return 0;
  const int inLastRow = content->ChildCount() % RowWidth();
  float size = 0;
  for (int column = inLastRow; column < RowWidth() && HasRowBeyond(Side::End); ++column) {
    const int position = WindowEnd();
    ItemSlot* slot = CreateItemSlot(enableAlpha);
    if (!slot) break;
    size = std::max(size, GetSize(*slot));
    slot->BindValue(Mirrored(position));
  }
  if (reverseDirection && inLastRow == 0) ShiftContent(-size);
  MakeRoomFor(size);
  return size;
}

// While the content bounces at one end of the list, the rows at the other stay: they are about to come back.
float ScrollRectBrenix::DeleteItemAtStart() {
  if (!content || (IsMoving() && !IsEndless() && WindowEnd() >= totalCount - 1)) return 0;
  float size = 0;
  for (int left = RowWidth(); left > 0 && content->ChildCount() > 0; --left) {
    size = std::max(size, DropSlot(0));
    ++windowStart_;
  }
  if (!reverseDirection) ShiftContent(-size);
  return size;
}

float ScrollRectBrenix::DeleteItemAtEnd() {
  if (!content || content->ChildCount() == 0 || (IsMoving() && !HasRowBeyond(Side::Start))) return 0;
  float size = 0;
  for (int left = (content->ChildCount() - 1) % RowWidth() + 1; left > 0 && content->ChildCount() > 0; --left) {
    size = std::max(size, DropSlot(content->ChildCount() - 1));
  }
  if (reverseDirection) ShiftContent(size);
  return size;
}

int ScrollRectBrenix::RowWidth() {
  if (!rowWidth_) {
    const auto* grid = content->Owner().GetComponent<GridLayoutGroup>();
    rowWidth_ = grid && grid->Constraint() != GridConstraint::Flexible ? grid->ConstraintCount() : 1;
  }
  return *rowWidth_;
}

float ScrollRectBrenix::Spacing() {
  if (!spacing_) {
    const auto* line = content->Owner().GetComponent<LineLayoutGroup>();
    spacing_ = gridLayout_ ? std::abs(gridLayout_->Spacing()[Axis()]) : line ? line->Spacing() : 0;
  }
  return *spacing_;
}

float ScrollRectBrenix::GetSize(const ItemSlot& slot) {
  if (gridLayout_) return Spacing() + gridLayout_->CellSize()[Axis()];
  const auto* line = content->Owner().GetComponent<LineLayoutGroup>();
  const bool keepsItsSize = line && (Axis() == 0 ? line->MemberWidth() : line->MemberHeight()) == MemberSize::Own &&
                            !slot.Owner().GetComponent<SizeFitter>();
  const LayoutRect& rect = slot.GetLayoutRect();
  return Spacing() + (keepsItsSize ? rect.Size()[Axis()] : PreferredSize(rect, Axis()));
}

// How far a box reaches beyond one side of the viewport; negative when it leaves a gap.
float ScrollRectBrenix::Overhang(const Rect& box, Side side, int axis) const {
  const bool atMaximum = (side == Side::Start) == (axis == 1);
  return (atMaximum ? box.Max() - ViewBounds().Max() : ViewBounds().Min() - box.Min())[axis];
}

bool ScrollRectBrenix::HasRowBeyond(Side side) {
  return IsEndless() || (side == Side::Start ? windowStart_ >= RowWidth() : WindowEnd() < totalCount);
}

float ScrollRectBrenix::NewRow(Side side, bool enableAlpha) {
  return side == Side::Start ? NewItemAtStart(enableAlpha) : NewItemAtEnd(enableAlpha);
}

void ScrollRectBrenix::MakeRoomFor(float rowSize) {
  if (rowSize > 0 && threshold < rowSize) threshold = rowSize * kThresholdPerRow;
}

bool ScrollRectBrenix::AddRows(Side side, float gap) {
  bool changed = false;
  // A last row that is short covers no gap by being completed, but its items belong on the screen.
  if (side == Side::End && content->ChildCount() % RowWidth() != 0) changed = NewItemAtEnd(false) > 0;
  while (gap > kSmallestGap) {
    const float size = NewRow(side, false);
    if (size <= 0) break;
    gap -= size;
    changed = true;
  }
  return changed;
}

// One row always stays, since an empty window no longer knows where in the list the content is.
bool ScrollRectBrenix::RemoveRows(Side side, float surplus) {
  bool changed = false;
  while (surplus > 0 && content->ChildCount() > RowWidth()) {
    const float size = side == Side::Start ? DeleteItemAtStart() : DeleteItemAtEnd();
    if (size <= 0) break;
    surplus -= size;
    changed = true;
  }
  return changed;
}

void ScrollRectBrenix::UpdateItems() {
  const Rect box = BoundsOf(*content);
  const auto overhang = [&](Side side) { return Overhang(box, side, Axis()); };
  bool changed = AddRows(Side::Start, -overhang(Side::Start));
  changed |= AddRows(Side::End, -overhang(Side::End));
  for (const auto& [side, opposite] : {std::pair(Side::Start, Side::End), {Side::End, Side::Start}}) {
    // A gap that no row can fill is closed by moving back, which takes the rows on this side.
    const float wayBack = HasRowBeyond(opposite) ? 0 : std::max(-overhang(opposite), 0.0f);
    changed |= RemoveRows(side, overhang(side) - wayBack - threshold);
  }
  if (changed) Shared<CanvasUpdates>().ForceUpdate();
}

// A move that neither a running drag nor the measuring of its speed notices.
void ScrollRectBrenix::ShiftContent(float distance) {
  const Vec2 offset = GetVector(distance);
  content->SetAnchoredPosition(content->AnchoredPosition() + offset);
  prevPosition_ += offset;
  contentStartPosition_ += offset;
}

// The slot is the content's last child. Null when there is none to be had.
ItemSlot* ScrollRectBrenix::CreateItemSlot(bool enableAlpha) {
  ItemSlot* slot = nullptr;
  if (SlotParent && SlotParent->ChildCount() > 0) {
    Transform& parked = SlotParent->GetChild(0);
    parked.SetLocalPosition(Vec3(0));
    parked.SetParent(content.Get(), /*keepWorldPlacement=*/true);
    parked.Owner().SetActive(true);
    slot = &parked.Owner().GetOrAddComponent<ItemSlot>();
  } else if (auto* grid = content->Owner().GetComponent<UIItemGrid>()) {
    slot = grid->CreateItemSlot(itemName_, content.Get());
  }
  if (slot && enableAlpha && enableAlphaOut) FadeIn(slot->Owner());
  return slot;
}

// Unbinds and recycles a child of the content, and answers the size that it had.
float ScrollRectBrenix::DropSlot(int child) {
  const Handle slot = content->GetChild(child).Owner().GetOrAddComponent<ItemSlot>();
  const float size = GetSize(*slot);
  slot->UnBindValue();
  if (slot) Recycle(slot->Owner());
  return size;
}

void ScrollRectBrenix::Recycle(SceneObject& object) {
  if (auto* slot = object.GetComponent<ItemSlot>()) slot->Release();
  if (!SlotParent) return ObjectCache::instance().Recycle(&object);
  object.GetTransform().SetParent(SlotParent.Get(), /*keepWorldPlacement=*/true);
  object.GetTransform().SetLocalPosition(kParkingPlace);
}

}  // namespace brenix
