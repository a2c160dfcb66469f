// Layout groups that put the children in one row or one column.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace brenix {

// How a group treats its members' sizes on one axis.
enum class MemberSize {
  // They stay as they are.
  Own,
  // Each gets its preferred size, less where room is short, and a share of the rest when it is flexible.
  Preferred,
  // The same, with every member flexible.
  Stretch,
};

class LineLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Set(spacing_, spacing); }
  MemberSize MemberWidth() const { return memberSize_[0]; }
  void SetMemberWidth(MemberSize rule) { Set(memberSize_[0], rule); }
  MemberSize MemberHeight() const { return memberSize_[1]; }
  void SetMemberHeight(MemberSize rule) { Set(memberSize_[1], rule); }

  void Measure(int axis) override;
  void Arrange(int axis) override;
  void Fields(FieldList& fields) override;

 protected:
  explicit LineLayoutGroup(int lineAxis) : lineAxis_(lineAxis) {}

 private:
  Sizes Needs(int axis) const override;
  Sizes SizesOf(const LayoutRect& member, int axis) const;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);

  int lineAxis_;
  float spacing_ = 0;
  MemberSize memberSize_[2] = {MemberSize::Own, MemberSize::Own};
};

class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace brenix
