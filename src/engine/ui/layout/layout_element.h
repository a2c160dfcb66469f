// Sizes given by hand, which overrule what the object's other components ask of the layout. A negative one says
// nothing.
#pragma once

#include "engine/ui/layout/layout_behaviour.h"

namespace brenix {

class LayoutElement : public LayoutBehaviour, public LayoutSource {
 public:
  Vec2 Min() const { return min_; }
  void SetMin(Vec2 size) { Set(min_, size); }
  Vec2 Preferred() const { return preferred_; }
  void SetPreferred(Vec2 size) { Set(preferred_, size); }
  Vec2 Flexible() const { return flexible_; }
  void SetFlexible(Vec2 shares) { Set(flexible_, shares); }
  // Whether the parent's group passes the object over.
  bool LeftAlone() const { return leftAlone_; }
  void SetLeftAlone(bool leftAlone) { Set(leftAlone_, leftAlone); }

  float MinSize(int axis) const override { return min_[axis]; }
  float PreferredSize(int axis) const override { return preferred_[axis]; }
  float FlexibleSize(int axis) const override { return flexible_[axis]; }
  int LayoutPriority() const override { return 1; }

  void Fields(FieldList& fields) override;

 private:
  Vec2 min_{kNoOpinion};
  Vec2 preferred_{kNoOpinion};
  Vec2 flexible_{kNoOpinion};
  bool leftAlone_ = false;
};

}  // namespace brenix
