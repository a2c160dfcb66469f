// The scroll list's life and motion: drags, the wheel, coasting and the elastic return.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/scene/fields.h"
#include "engine/ui/canvas_updates.h"
#include "widgets/list/scroll_rect_brenix.h"

namespace brenix {
namespace {

const RegisterComponent<ScrollRectBrenix> kRegistered;

// After enabling, while the layout settles.
constexpr int kSettlingFrames = 2;
constexpr float kRubberGive = 0.55f;
constexpr float kShortestSmoothing = 0.0001f;

// The further the content is pulled past its end the less it follows, and never by more than a viewport.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return std::copysign((1 - 1 / (std::abs(overStretching) * kRubberGive / viewSize + 1)) * viewSize, overStretching);
}

// The way that a critically damped spring makes towards a point `distance` away, which it never passes.
float SmoothDamp(float distance, float& velocity, float smoothingTime, float seconds) {
  const float omega = 2 / std::max(smoothingTime, kShortestSmoothing);
  const float x = omega * seconds;
  // Close to exp(-x).
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float push = (velocity - omega * distance) * seconds;
  velocity = (velocity - omega * push) * decay;
  const float way = distance + (push - distance) * decay;
  if ((distance > 0) != (way > distance)) return way;
  velocity = 0;
  return distance;
}

}  // namespace

void ScrollRectBrenix::SetContentAnchoredPosition(Vec2 position) {
  const int across = 1 - Axis();
  position[across] = content->AnchoredPosition()[across];
  if (position == content->AnchoredPosition()) return;
  content->SetAnchoredPosition(position);
  UpdateItems();
}

void ScrollRectBrenix::OnDrag(PointerEvent& event) {
  if (!event.IsPrimary() || !IsActive()) return;
  auto position = DraggedPosition(event);
  if (!position) return;
  if (movementType == MovementType::Elastic) {
    const float offset = OffsetAtEnds(*position)[Axis()];
    (*position)[Axis()] += offset - RubberDelta(offset, ViewBounds().Size()[Axis()]) * rubberScale;
  }
  MoveWithinLimits(*position);
}

void ScrollRectBrenix::OnScroll(PointerEvent& event) {
  if (!IsActive()) return;
  Shared<CanvasUpdates>().ForceUpdate();
  const Vec2 delta{event.scrollDelta.x, -event.scrollDelta.y};
  const float along = delta[Axis()];
  const float across = delta[1 - Axis()];
  const float steps = std::abs(across) > std::abs(along) ? across : along;
  MoveWithinLimits(content->AnchoredPosition() + steps * scrollSensitivity);
}

void ScrollRectBrenix::Fields(FieldList& fields) {
  ScrollPanel::Fields(fields);
  fields("totalCount", totalCount);
  fields("direction", direction);
  fields("reverseDirection", reverseDirection);
  fields("threshold", threshold);
  fields("addItemsIn1Frame", addItemsIn1Frame);
  fields("enableAlphaOut", enableAlphaOut);
  fields("SlotParent", SlotParent);
  fields("movementType", movementType);
  fields("elasticity", elasticity);
  fields("rubberScale", rubberScale);
  fields("inertia", inertia);
  fields("scrollSensitivity", scrollSensitivity);
  fields("horizontalScrollbar", scrollbars_[0]);
  fields("verticalScrollbar", scrollbars_[1]);
  fields("horizontalScrollbarVisibility", scrollbarVisibility[0]);
  fields("verticalScrollbarVisibility", scrollbarVisibility[1]);
  fields("horizontalScrollbarSpacing", scrollbarSpacing.x);
  fields("verticalScrollbarSpacing", scrollbarSpacing.y);
}

void ScrollRectBrenix::OnCreate() {
  if (viewport && !viewport->Owner().ActiveSelf()) StartRoutine(ActivateViewport());
}

void ScrollRectBrenix::OnEnable() {
  ListenToScrollbars(true);
  framesToSkip_ = kSettlingFrames;
}

void ScrollRectBrenix::OnDisable() {
  ListenToScrollbars(false);
  ScrollPanel::OnDisable();
}

void ScrollRectBrenix::OnLateUpdate() {
  if (!content) return;
  if (framesToSkip_ > 0) {
    --framesToSkip_;
    return;
  }
  Shared<CanvasUpdates>().ForceUpdate();
  UpdateScrollbarVisibility();

  const float seconds = GetClock().UnscaledDeltaTime();
  const Vec2 offset = CalculateOffset();
  if (!dragging_) {
    MoveFreely(offset, seconds);
  } else if (inertia) {
    TrackVelocity(seconds);
  }

  if (!content || !UpdatePrevData()) return;
  UpdateScrollbars(offset);
  if (onValueChanged) onValueChanged(Vec2(NormalizedPosition(0), NormalizedPosition(1)));
}

Routine ScrollRectBrenix::ActivateViewport() {
  co_await NextFrame();
  if (viewport) viewport->Owner().SetActive(true);
}

Vec2 ScrollRectBrenix::CalculateOffset(Vec2 delta) const {
  return movementType == MovementType::Unrestricted ? Vec2(0) : OffsetIntoView(Axis(), delta);
}

// The content's edge is a limit only where the list ends. Anywhere else, moving past it is what brings the next row.
Vec2 ScrollRectBrenix::OffsetAtEnds(Vec2 position) {
  const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  const Side gapSide = glm::dot(offset, GetVector(1)) > 0 ? Side::Start : Side::End;
  return HasRowBeyond(gapSide) ? Vec2(0) : offset;
}

void ScrollRectBrenix::MoveWithinLimits(Vec2 position) {
  if (movementType != MovementType::Clamped) return SetContentAnchoredPosition(position);
  SetContentAnchoredPosition(position + OffsetAtEnds(position));
  // The rows that the move brought may have been the last.
  SetContentAnchoredPosition(content->AnchoredPosition() + CalculateOffset());
}

void ScrollRectBrenix::MoveFreely(Vec2 offset, float seconds) {
  Vec2 way(0);
  for (const int axis : {0, 1}) {
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      way[axis] = SmoothDamp(offset[axis], velocity[axis], elasticity, seconds);
    } else if (inertia) {
      way[axis] = Coast(axis, seconds);
    } else {
      velocity[axis] = 0;
    }
  }
  if (way != Vec2(0)) MoveWithinLimits(content->AnchoredPosition() + way);
}

// A jump can take the window's slots to other records and leave the content where it was, a refresh can change the
// count alone, and a fill adds slots inside a box that is widened to the viewport anyway: the window is part of where
// the list is, since the estimate of the whole list is made from it.
bool ScrollRectBrenix::UpdatePrevData() {
  const auto now =
      std::tuple(content->AnchoredPosition(), ViewBounds(), ContentBounds(), windowStart_, WindowEnd(), totalCount);
  auto recorded =
      std::tie(prevPosition_, prevViewBounds_, prevContentBounds_, prevWindowStart_, prevWindowEnd_, prevTotalCount_);
  const bool changed = recorded != now;
  recorded = now;
  return changed;
}

}  // namespace brenix
