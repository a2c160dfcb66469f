// A transform with a rectangle, placed by anchors on its parent's rectangle.
//
// Every transform is made as one of these and lies dormant until its object gains the rectangle, by asking for it or by
// setting any of its values. So gaining it changes no address, and every handle stays good.
#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace brenix {

class LayoutRect final : public Transform {
 public:
  // Fractions of the parent's rectangle.
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor) { Set(anchorMin_, anchor); }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor) { Set(anchorMax_, anchor); }
  // The fraction of this rectangle that lies at the object's origin.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { Set(pivot_, pivot); }
  // The pivot, from the same fraction of the box between the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { Set(anchoredPosition_, position); }
  // The size, less that of the box between the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { Set(sizeDelta_, size); }

  // The lower left and upper right corners, each from its anchor.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.0f - pivot_); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  // Axis 0 is horizontal and 1 vertical. The anchors stay.
  void SetSize(int axis, float size);
  // All at once, so that nobody sees the steps between.
  void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);

  // In the object's own space.
  const Rect& GetRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

  void Fields(FieldList& fields) override;
  void OnFieldsLoaded() override;

 private:
  friend class SceneObject;
  friend class Transform;

  LayoutRect() = default;

  void Gain();
  void Set(Vec2& field, Vec2 value);
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void FollowLocalPosition();
  void Refresh();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0};
  Vec2 sizeDelta_{100};
  Rect rect_;
  bool gained_ = false;
};

}  // namespace brenix
