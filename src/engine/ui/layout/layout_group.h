// The base of the components that place their object's active children inside its rectangle, and that ask for the
// room which those need. Disabled, a group leaves the children where they are.
#pragma once

#include <vector>

#include "engine/text/alignment.h"
#include "engine/ui/layout/layout_behaviour.h"

namespace brenix {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
  void Fields(FieldList& fields);
  bool operator==(const Padding&) const = default;
};

class LayoutGroup : public LayoutBehaviour, public LayoutSource, public LayoutController {
 public:
  const Padding& GetPadding() const { return padding_; }
  void SetPadding(const Padding& padding) { Set(padding_, padding); }
  // Where the children go when there is room to spare.
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { Set(alignment_, alignment); }

  float MinSize(int axis) const override { return Needs(axis).min + padding_.Along(axis); }
  float PreferredSize(int axis) const override { return Needs(axis).preferred + padding_.Along(axis); }
  float FlexibleSize(int axis) const override { return Needs(axis).flexible; }
  bool IsGroup() const override { return true; }

  void Fields(FieldList& fields) override;
  void OnRectChanged() override { MarkIfRunning(); }
  void OnChildrenChanged() override { MarkIfRunning(); }

 protected:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };

  // The active children that have a layout rectangle and do not ask to be left alone.
  std::vector<LayoutRect*> Members() const;
  // Inside the padding.
  float Room(int axis) const { return GetLayoutRect().Size()[axis] - padding_.Along(axis); }
  // Where something of that size begins. Offsets count from the left or the top edge.
  float AlignedOffset(int axis, float size) const;
  static void Place(LayoutRect& member, int axis, float offset, float size);

 private:
  // Without the padding.
  virtual Sizes Needs(int axis) const = 0;

  Padding padding_;
  Alignment alignment_ = Alignment::UpperLeft;
};

}  // namespace brenix
