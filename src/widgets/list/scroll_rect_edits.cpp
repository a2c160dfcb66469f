// How the scroll list is filled, how single items come and go, and how it scrolls to one.
#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/ui/canvas_updates.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "widgets/list/item_slot.h"
#include "widgets/list/scroll_rect_brenix.h"

namespace brenix {

void ScrollRectBrenix::RefreshItemSlots(int count, const std::string& itemName, int startIndex) {
  if (!content) Fail("the list \"{}\" has no content", Name());
  for (int child = content->ChildCount() - 1; child >= 0; --child) Recycle(content->GetChild(child).Owner());
  ResetContentPos();
  StopMovement();
  itemName_ = itemName;
  gridLayout_ = content->Owner().GetComponent<GridLayoutGroup>();
  totalCount = count;
  if (!IsEndless()) startIndex = std::clamp(startIndex, 0, count);
  windowStart_ = reverseDirection ? count - startIndex : startIndex;

  if (addItemsIn1Frame) {
    // It never waits, and so needs no active object to run on.
    RoutineRun(Fill(/*gradually=*/false)).Poll(/*atFrameEnd=*/false);
  } else if (Owner().ActiveInHierarchy()) {
    StartRoutine(Fill(/*gradually=*/true));
  }
}

// Before the window, a list shifts the window with its data. In a grid that would put every item into the wrong column,
// so there the window keeps its start, and its first slot goes or comes.
void ScrollRectBrenix::RemoveItemSlot(int index) {
  if (!content) return;
  if (index == kEitherEnd) return Trim();
  if (index < 0 || (!IsEndless() && index >= totalCount)) return;
  const int position = Mirrored(index);
  if (position < windowStart_ && (RowWidth() == 1 || content->ChildCount() == 0)) {
    --windowStart_;
  } else if (position < WindowEnd()) {
    DropSlot(std::max(position - windowStart_, 0));
  }
  if (!IsEndless()) --totalCount;
  Renumber();
}

bool ScrollRectBrenix::NewItemSlot(int index) {
  if (!content) return false;
  if (index == kEitherEnd) return NewItemAtEnd(true) > 0 || NewItemAtStart(true) > 0;
  if (index < 0 || (!IsEndless() && index > totalCount)) return false;
  const int position = reverseDirection ? totalCount - index : index;
  ItemSlot* slot = nullptr;
  if (position < windowStart_ && RowWidth() == 1) {
    ++windowStart_;
  } else if (position < WindowEnd()) {
    slot = CreateItemSlot(true);
    if (!slot) return false;
    slot->GetTransform().SetSiblingIndex(position - windowStart_);
  }
  if (!IsEndless()) ++totalCount;
  Renumber();
  if (slot) slot->BindValue(slot->m_index);
  return true;
}

bool ScrollRectBrenix::AppendItemSlot() {
  if (!content || (!IsEndless() && !NewItemSlot(totalCount))) return false;
  UpdateLaidOutItems();
  return true;
}

void ScrollRectBrenix::SrollToCell(int index, float speed) {
  if (!IsEndless() && (index < 0 || index >= totalCount)) return Log::Warning("invalid index {0}", index);
  if (!(speed > 0)) return Log::Warning("invalid speed {0}", speed);
  StopAllRoutines();
  StartRoutine(ScrollToPosition(index, speed));
}

// A list that does not fill its viewport has no row to spare, and gets it back at once.
void ScrollRectBrenix::Trim() {
  if (DeleteItemAtEnd() <= 0) DeleteItemAtStart();
  UpdateLaidOutItems();
}

// The content's size says nothing until it is laid out, which an inactive one never is.
void ScrollRectBrenix::UpdateLaidOutItems() {
  if (!content->Owner().ActiveInHierarchy()) return;
  Shared<CanvasUpdates>().ForceUpdate();
  UpdateItems();
}

void ScrollRectBrenix::Renumber() {
  for (int child = 0; child < content->ChildCount(); ++child) {
    auto* slot = content->GetChild(child).Owner().GetComponent<ItemSlot>();
    if (slot) slot->m_index = Mirrored(windowStart_ + child);
  }
}

void ScrollRectBrenix::ResetContentPos() {
  Vec2 position = content->AnchoredPosition();
  position[Axis()] = 0;
  content->SetAnchoredPosition(position);
}

Routine ScrollRectBrenix::Fill(bool gradually) {
  for (float missing = ViewBounds().Size()[Axis()]; missing > 0 && Enabled();) {
    const float size = NewRow(reverseDirection ? Side::Start : Side::End, gradually);
    if (size <= 0) break;
    missing -= size;
    if (gradually && !reverseDirection) co_await NextFrame();
  }
  if (IsActive()) ResetContentPos();
}

Routine ScrollRectBrenix::ScrollToPosition(int position, float speed) {
  for (bool arrived = false; !arrived;) {
    co_await NextFrame();
    if (!content) co_return;
    if (dragging_) continue;
    UpdateLaidOutItems();
    // In strides of a viewport, so that however fast it goes, the window stays small.
    const double stride = std::max(ViewBounds().Size()[Axis()], 1.0f);
    double way = double{speed} * GetClock().DeltaTime();
    way -= SkipRowsTowards(position, way - 2 * stride);
    for (; way > 0 && !arrived; way -= stride) {
      arrived = StepTowards(position, static_cast<float>(std::min(way, stride)));
    }
  }
  // The last step is left for the late update to tell, as every other one was.
  StopMovement();
}

// The rows that lie wholly between the window and the item, which a move would only pass, are skipped: the window's
// slots take the records beyond them while the content stays where it is. So a far scroll costs no more than a near
// one. Answers the distance skipped, at most `budget`.
double ScrollRectBrenix::SkipRowsTowards(int position, double budget) {
  const int slots = content->ChildCount();
  if (slots == 0 || !(budget > 0)) return 0;
  const int width = RowWidth();
  const int rows = (slots + width - 1) / width;
  const double rowSize = double{BoundsOf(*content).Size()[Axis()]} / rows;
  if (!(rowSize > 0)) return 0;

  const auto rowOf = [width](int item) { return item >= 0 ? item / width : -((-item - 1) / width) - 1; };
  const int firstRow = rowOf(windowStart_);
  const int targetRow = rowOf(position);
  const bool back = targetRow < firstRow;
  const int between = back ? firstRow - targetRow - 1 : targetRow - firstRow - rows;
  const int skipped = static_cast<int>(std::min<double>(between, std::floor(budget / rowSize)));
  if (skipped <= 0) return 0;

  windowStart_ += (back ? -skipped : skipped) * width;
  // By index, since an unbind hook may take slots away.
  for (int child = 0; content && child < content->ChildCount(); ++child) {
    const Handle slot = content->GetChild(child).Owner().GetComponent<ItemSlot>();
    if (slot) slot->UnBindValue();
    if (slot) slot->BindValue(Mirrored(windowStart_ + child));
  }
  return skipped * rowSize;
}

// True when the item is in place, or the list can move no further.
bool ScrollRectBrenix::StepTowards(int position, float step) {
  float distance = position < windowStart_ ? -step : step;
  bool arrived = false;
  if (position >= windowStart_ && position < WindowEnd()) {
    const Rect item = BoundsOf(content->GetChild(position - windowStart_).GetLayoutRect());
    const float left = reverseDirection ? Overhang(item, Side::End, Axis()) : -Overhang(item, Side::Start, Axis());
    arrived = std::abs(left) <= step;
    distance = std::clamp(left, -step, step);
  }
  ShiftContent(distance);

  // A row's size is a guess until it is laid out, so a gap proves the list's end only when it survives a second update.
  const Side ahead = distance < 0 ? Side::Start : Side::End;
  for (int attempt = 0; attempt < 2; ++attempt) {
    UpdateItems();
    if (Overhang(ContentBounds(), ahead, Axis()) >= 0 || OffsetIntoView(Axis()) == Vec2(0)) return arrived;
  }
  SetContentAnchoredPosition(content->AnchoredPosition() + OffsetIntoView(Axis()));
  return true;
}

}  // namespace brenix
