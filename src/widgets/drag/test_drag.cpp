/*
 * Each drag event is mapped into the world through the main camera and limited sideways, and the
 * grab offset is then subtracted. Starting a drag has to come first, as it sets both the limit and
 * the offset.
 */
#include "widgets/drag/test_drag.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/screen_space.h"

namespace brenix {
namespace {

const RegisterComponent<TestDrag> kRegistered;

}  // namespace

void TestDrag::OnBeginDrag(PointerEvent& event) {
  m_onBeginDrag(&Owner());
  // The listener may have destroyed the handle.
  if (!IsAlive()) return;
  // Set before the pointer is read, which is clamped by it. An orthographic size of 10 gives a
  // reach of 5, so a pointer at x 7 counts as 5.
  reach_ = std::abs(Camera::Main().OrthographicSize()) / 2;
  if (const auto pointer = PointerPosition(event)) offset_ = *pointer - Vec2(GetTransform().Position());
}

void TestDrag::OnDrag(PointerEvent& event) {
  const auto pointer = PointerPosition(event);
  if (!pointer) return;
  Transform& moved = dragObj ? dragObj->GetTransform() : GetTransform();
  const Vec3 from = moved.Position();
  const Vec2 to = *pointer - offset_;
  moved.SetPosition({to.x, dragObj ? to.y : from.y, from.z});
  m_onDrag(&Owner());
}

void TestDrag::OnEndDrag(PointerEvent&) {
  offset_ = Vec2(0);
  if (dragObj) dragObj->SetActive(false);
  m_onEndDrag(&Owner());
}

void TestDrag::OnDrop(PointerEvent&) { m_onDrop(&Owner()); }

void TestDrag::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("dragObj", dragObj);
}

std::optional<Vec2> TestDrag::PointerPosition(const PointerEvent& event) const {
  const auto point = ScreenPointToWorld(GetLayoutRect(), event.position, &Camera::Main());
  if (!point) return std::nullopt;
  return Vec2(std::clamp(point->x, -reach_, reach_), point->y);
}

}  // namespace brenix
