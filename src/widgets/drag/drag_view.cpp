/*
 * Drag events and coasting both end in a position for the content, which is first held within
 * bounds and then spread over the layers. The late update measures speed while the finger is down
 * and spends it afterwards. Both read the content's own position back, so they see motion only if
 * a layer carries the content.
 */
#include "widgets/drag/drag_view.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<DragSlot> kSlotRegistered;
const RegisterComponent<DragView> kViewRegistered;

constexpr int kVertical = 1;

}  // namespace

void DragSlot::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("velocityRate", velocityRate);
}

void DragView::SetContentAnchoredPosition(Vec2 position) {
  const float x = content->AnchoredPosition().x;
  for (const Handle<DragSlot>& layer : dragSlots) {
    // With the position at y 200, a layer of rate 0.5 goes to 100.
    if (layer) layer->SetLocalPositon({x, layer->velocityRate * position.y});
  }
}

void DragView::OnDrag(PointerEvent& event) {
  if (!IsActive()) return;
  if (const auto position = DraggedPosition(event)) MoveWithinBounds(*position);
}

void DragView::Fields(FieldList& fields) {
  ScrollPanel::Fields(fields);
  fields("dragSlots", dragSlots);
}

void DragView::OnLateUpdate() {
  if (!content) return;
  const float seconds = GetClock().UnscaledDeltaTime();
  if (dragging_) {
    TrackVelocity(seconds);
  } else {
    const Vec2 way{Coast(0, seconds), Coast(1, seconds)};
    if (velocity != Vec2(0)) MoveWithinBounds(content->AnchoredPosition() + way);
  }
  prevPosition_ = content->AnchoredPosition();
}

void DragView::MoveWithinBounds(Vec2 position) {
  // The offset is worked out for the move before it is made, so no layer is ever placed out of
  // bounds first.
  SetContentAnchoredPosition(position + OffsetIntoView(kVertical, position - content->AnchoredPosition()));
}

}  // namespace brenix
