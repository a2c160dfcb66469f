// Automatic layout: components say how large their objects want to be, and others size and place objects by that.
// Axis 0 is horizontal and 1 vertical. Widths are settled before heights, since a height may depend on a width.
#pragma once

#include "engine/scene/layout_rect.h"

namespace brenix {

// A behaviour with an opinion on its object's size. It counts only while it is active and enabled.
class LayoutSource {
 public:
  static constexpr float kNoOpinion = -1;

  // Called, children first, before the sizes on that axis are asked for during a rebuild.
  virtual void Measure(int /*axis*/) {}
  virtual float MinSize(int /*axis*/) const { return kNoOpinion; }
  virtual float PreferredSize(int /*axis*/) const { return kNoOpinion; }
  // Its share of the room that is left over.
  virtual float FlexibleSize(int /*axis*/) const { return kNoOpinion; }
  // Of several opinions on one object the highest priority holds, and among equals the largest size.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

// A behaviour that sizes its own object or, as a group, places the object's children.
class LayoutController {
 public:
  // Called parents first; on one object, the groups come last.
  virtual void Arrange(int axis) = 0;
  virtual bool IsGroup() const = 0;

 protected:
  ~LayoutController() = default;
};

// What the sources on an object say together: 0 without any opinion, and never less preferred than the minimum.
float MinSize(const LayoutRect& rect, int axis);
float PreferredSize(const LayoutRect& rect, int axis);
float FlexibleSize(const LayoutRect& rect, int axis);

// Has the tree of groups that the rectangle belongs to laid out before the next drawing.
void MarkLayoutForRebuild(LayoutRect& rect);
// Lays out the rectangle and the groups below it at once.
void RebuildLayoutNow(LayoutRect& root);

}  // namespace brenix
