/*
 * Gives the concrete groups their shared steps: picking the children that take part, finding where
 * a block of a given size begins, and setting a child's position and size on one axis while
 * keeping the other.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_element.h"

namespace brenix {
namespace {

const RegisterComponent<LayoutGroup> kRegistered;

constexpr Vec2 kUpperLeft{0, 1};

}  // namespace

void Padding::Fields(FieldList& fields) {
  fields("left", left);
  fields("right", right);
  fields("top", top);
  fields("bottom", bottom);
}

void LayoutGroup::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("padding", padding_);
  fields("alignment", alignment_);
}

std::vector<LayoutRect*> LayoutGroup::Members() const {
  std::vector<LayoutRect*> members;
  for (const Transform* child : GetTransform().Children()) {
    if (!child->Owner().ActiveSelf() || !child->AsLayoutRect()) continue;
    const auto* element = child->Owner().GetComponent<LayoutElement>();
    // A disabled element has no say, so its object is placed like the others.
    if (!element || !element->Enabled() || !element->LeftAlone()) members.push_back(child->AsLayoutRect());
  }
  return members;
}

float LayoutGroup::AlignedOffset(int axis, float size) const {
  const Vec2 pivot = AlignmentPivot(alignment_);
  const float spare = Room(axis) - size;
  // Spare room is negative when the content is too large; centred content then sticks out equally
  // on both sides of the padded area.
  return axis == 0 ? padding_.left + spare * pivot.x : padding_.top + spare * (1 - pivot.y);
}

void LayoutGroup::Place(LayoutRect& member, int axis, float offset, float size) {
  Vec2 position = member.AnchoredPosition();
  Vec2 sizes = member.Size();
  sizes[axis] = size;
  // Positions grow upwards but offsets downwards, hence the signs: offset 10, size 50 and a pivot
  // of 0.5 give -10 - 25, or -35.
  position[axis] = axis == 0 ? offset + size * member.Pivot().x : -offset - size * (1 - member.Pivot().y);
  member.Place(kUpperLeft, kUpperLeft, position, sizes);
}

}  // namespace brenix
