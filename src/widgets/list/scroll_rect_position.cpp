// Where the scroll list is between its ends, and the scroll bars that show and change that.
#include <algorithm>
#include <cmath>

#include "engine/base/scope_exit.h"
#include "engine/ui/canvas_updates.h"
#include "widgets/list/scroll_rect_brenix.h"

namespace brenix {
namespace {

constexpr double kUnknownPosition = 0.5;
// In the content's units.
constexpr float kSmallestMove = 0.01f;

}  // namespace

double ScrollRectBrenix::NormalizedPosition(int axis) const {
  const auto extent = Estimate(axis);
  if (!extent) return kUnknownPosition;
  if (extent->range <= kSmallestMove) return extent->passed > kSmallestMove ? 1 : 0;
  return extent->passed / extent->range;
}

void ScrollRectBrenix::SetNormalizedPosition(double value, int axis) {
  if (!Estimate(axis) || !std::isfinite(value)) return;
  Shared<CanvasUpdates>().ForceUpdate();
  const auto distanceLeft = [&] {
    const auto extent = Estimate(axis);
    return extent ? static_cast<float>(value * extent->range - extent->passed) : 0;
  };
  if (std::abs(distanceLeft()) <= kSmallestMove) return;
  if (axis == Axis() && std::abs(distanceLeft()) > ContentBounds().Size()[axis]) MoveWindowTo(value);

  Vec2 position = content->AnchoredPosition();
  position[axis] += axis == 1 ? distanceLeft() : -distanceLeft();
  content->SetAnchoredPosition(position);
  velocity[axis] = 0;
  UpdateItems();
}

void ScrollRectBrenix::SetScrollbar(ScrollBar* bar, int axis) {
  ListenToScrollbars(false);
  scrollbars_[axis] = bar;
  ListenToScrollbars(IsActiveAndEnabled());
}

std::optional<ScrollRectBrenix::Extent> ScrollRectBrenix::Estimate(int axis) const {
  if (totalCount < 1 || WindowEnd() == windowStart_) return std::nullopt;
  const Rect box = ContentBounds();
  const double itemSize = double{box.Size()[axis]} / content->ChildCount();
  return Extent{.range = itemSize * totalCount - ViewBounds().Size()[axis],
                .passed = itemSize * windowStart_ + Overhang(box, Side::Start, axis)};
}

// A far jump makes the rows where it lands, and none of those on the way.
void ScrollRectBrenix::MoveWindowTo(double fraction) {
  const int slots = content->ChildCount();
  const int firstRow = windowStart_ % RowWidth();
  const int lastRow = std::max(totalCount - slots - firstRow + RowWidth() - 1, 0) / RowWidth();
  const int start = firstRow + RoundToInt(std::clamp(fraction, 0.0, 1.0) * lastRow) * RowWidth();
  if (start == windowStart_) return;

  for (int left = slots; left > 0 && content->ChildCount() > 0; --left) DropSlot(0);
  windowStart_ = start;
  for (int made = 0; made < slots; made += RowWidth()) NewItemAtEnd(false);
  Shared<CanvasUpdates>().ForceUpdate();
}

template <int Axis>
void ScrollRectBrenix::OnScrollbarMoved(float value) {
  if (!updatingScrollbars_) SetNormalizedPosition(value, Axis);
}

void ScrollRectBrenix::ListenToScrollbars(bool listen) {
  const Event<float>::Listener listeners[] = {Bind<&ScrollRectBrenix::OnScrollbarMoved<0>>(this),
                                              Bind<&ScrollRectBrenix::OnScrollbarMoved<1>>(this)};
  for (const int axis : {0, 1}) {
    if (!scrollbars_[axis]) continue;
    Event<float>& moved = scrollbars_[axis]->onValueChanged;
    listen ? moved.AddListener(listeners[axis]) : moved.RemoveListener(listeners[axis]);
  }
}

// The bars must not answer: in a long list their rounding would count as a move, and stop the coasting.
void ScrollRectBrenix::UpdateScrollbars(Vec2 offset) {
  updatingScrollbars_ = true;
  const ScopeExit done([this] { updatingScrollbars_ = false; });
  for (const int axis : {0, 1}) {
    if (!scrollbars_[axis]) continue;
    const float contentSize = ContentBounds().Size()[axis];
    float share = 1;
    if (contentSize > 0 && totalCount > 0) {
      const float seen = ViewBounds().Size()[axis] - std::abs(offset[axis]);
      share = seen / contentSize * static_cast<float>(content->ChildCount()) / static_cast<float>(totalCount);
    }
    scrollbars_[axis]->SetSize(Clamp01(share));
    scrollbars_[axis]->SetValue(static_cast<float>(NormalizedPosition(axis)));
  }
}

// Along the list's axis the window may just cover the viewport, though the list is longer: what counts is the whole
// list as estimated.
void ScrollRectBrenix::UpdateScrollbarVisibility() {
  for (const int axis : {0, 1}) {
    if (!scrollbars_[axis] || scrollbarVisibility[axis] == ScrollbarVisibility::Permanent) continue;
    const auto extent = axis == Axis() ? Estimate(axis) : std::nullopt;
    const double beyondView = extent ? extent->range : ContentBounds().Size()[axis] - ViewBounds().Size()[axis];
    scrollbars_[axis]->Owner().SetActive(beyondView > kSmallestMove);
  }
}

}  // namespace brenix
