/*
 * Lays members out in a line by reducing each to a minimum, a preferred and a flexible size. Along
 * the line these add up, and the room decides how far all members move from minimum to preferred
 * and what they share beyond that. Across the line the largest counts, and each member is sized on
 * its own.
 */
#include "engine/ui/layout/line_layout_group.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/layout/size_fitter.h"

namespace brenix {
namespace {

const RegisterComponent<LineLayoutGroup> kRegistered;
const RegisterComponent<HorizontalLayoutGroup> kHorizontalRegistered;
const RegisterComponent<VerticalLayoutGroup> kVerticalRegistered;

}  // namespace

// Members that size themselves must have done so before their sizes are added up.
void LineLayoutGroup::Measure(int axis) {
  // Under the other rules SizesOf asks the member's sources instead of reading its present size,
  // so no fitter has to run first.
  if (memberSize_[axis] != MemberSize::Own) return;
  for (const LayoutRect* member : Members()) {
    auto* fitter = member->Owner().GetComponent<SizeFitter>();
    if (fitter && fitter->IsActiveAndEnabled()) fitter->Arrange(axis);
  }
}

void LineLayoutGroup::Arrange(int axis) { axis == lineAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }

void LineLayoutGroup::Fields(FieldList& fields) {
  LayoutGroup::Fields(fields);
  fields("spacing", spacing_);
  fields("memberWidth", memberSize_[0]);
  fields("memberHeight", memberSize_[1]);
}

LayoutGroup::Sizes LineLayoutGroup::Needs(int axis) const {
  Sizes total;
  // Zero for the first member only, so three members count two gaps.
  float gap = 0;
  for (const LayoutRect* member : Members()) {
    const auto [min, preferred, flexible] = SizesOf(*member, axis);
    if (axis == lineAxis_) {
      total = {total.min + gap + min, total.preferred + gap + preferred, total.flexible + flexible};
      gap = spacing_;
    } else {
      total = {std::max(total.min, min), std::max(total.preferred, preferred), std::max(total.flexible, flexible)};
    }
  }
  return total;
}

LayoutGroup::Sizes LineLayoutGroup::SizesOf(const LayoutRect& member, int axis) const {
  // Equal minimum and preferred sizes with no flexible share make ArrangeAlong hand back exactly
  // the present size.
  if (memberSize_[axis] == MemberSize::Own) return {member.Size()[axis], member.Size()[axis], 0};
  const float leastFlexible = memberSize_[axis] == MemberSize::Stretch ? 1 : 0;
  return {brenix::MinSize(member, axis), brenix::PreferredSize(member, axis),
          std::max(brenix::FlexibleSize(member, axis), leastFlexible)};
}

void LineLayoutGroup::ArrangeAlong(int axis) {
  const Sizes total = Needs(axis);
  const float room = Room(axis);
  // Two members of minimum 50 and preferred 100 in a room of 150, without spacing, get (150 - 100)
  // / (200 - 100), or 0.5, and so 75 each. In a room of 260, with a flexible share of 1 each, they
  // get 100 + 60 / 2, or 130.
  const float towardsPreferred =
      total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
  const float perFlexible = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
  const auto granted = [&](const Sizes& sizes) {
    return Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
  };

  // The gaps are in both the minimum and the preferred total, so they are granted in full and the
  // result matches the members' sizes plus spacing.
  float offset = AlignedOffset(axis, granted(total));
  for (LayoutRect* member : Members()) {
    const float size = granted(SizesOf(*member, axis));
    Place(*member, axis, offset, size);
    offset += size + spacing_;
  }
}

void LineLayoutGroup::ArrangeAcross(int axis) {
  for (LayoutRect* member : Members()) {
    const Sizes sizes = SizesOf(*member, axis);
    // The minimum wins even over the room: with room for 80, preferred 100 and minimum 90, an
    // inflexible member gets 90 and overflows.
    const float size = std::max(sizes.flexible > 0 ? Room(axis) : std::min(Room(axis), sizes.preferred), sizes.min);
    Place(*member, axis, AlignedOffset(axis, size), size);
  }
}

}  // namespace brenix
