/*
 * Works out a transform's rectangle and local position from its anchors, pivot, anchored position
 * and size delta. The setters first make the transform gain its rectangle; Refresh then derives
 * position and size from the parent's rectangle and hands a change on to the children.
 * FollowLocalPosition goes the other way, from the local position to the anchored one.
 */
#include "engine/scene/layout_rect.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brenix {
namespace {

const RegisterComponent<LayoutRect> kRegistered;

}  // namespace

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
  Place(anchorMin_, anchorMax_, min + (max - min) * pivot_, max - min);
}

void LayoutRect::SetSize(int axis, float size) {
  Vec2 delta = sizeDelta_;
  // With a parent 400 wide and anchors at 0.25 and 0.75, a size of 300 gives a delta of 300 - 200
  // = 100.
  delta[axis] = size - ParentRect().Size()[axis] * (anchorMax_ - anchorMin_)[axis];
  SetSizeDelta(delta);
}

void LayoutRect::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
  // Comes first, because gaining works out an anchored position and would overwrite the new one.
  Gain();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  Refresh();
}

std::array<Vec3, 4> LayoutRect::WorldCorners() const {
  const Vec2 min = rect_.Min(), max = rect_.Max();
  return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
          TransformPoint({max.x, min.y, 0})};
}

void LayoutRect::Fields(FieldList& fields) {
  Transform::Fields(fields);
  if (!gained_) return;
  fields("anchorMin", anchorMin_);
  fields("anchorMax", anchorMax_);
  fields("pivot", pivot_);
  fields("anchoredPosition", anchoredPosition_);
  fields("sizeDelta", sizeDelta_);
}

void LayoutRect::OnFieldsLoaded() {
  Transform::OnFieldsLoaded();
  Refresh();
}

void LayoutRect::Gain() {
  // The flag is set first, as both calls below do nothing without it. Taking the anchored position
  // from the local one keeps the object where it is.
  if (std::exchange(gained_, true)) return;
  FollowLocalPosition();
  Refresh();
}

void LayoutRect::Set(Vec2& field, Vec2 value) {
  Gain();
  if (std::exchange(field, value) != value) Refresh();
}

Rect LayoutRect::ParentRect() const { return parent_ ? parent_->Layout().rect_ : Rect(); }

Vec2 LayoutRect::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void LayoutRect::FollowLocalPosition() {
  if (gained_) anchoredPosition_ = Vec2(localPosition_) - AnchorPoint();
}

void LayoutRect::Refresh() {
  if (!gained_) return;
  MoveTo(Vec3(AnchorPoint() + anchoredPosition_, localPosition_.z));
  const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // An unchanged rectangle ends the descent. A new one is stored before the children refresh,
  // because they read it through ParentRect.
  if (std::exchange(rect_, rect) == rect) return;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Layout().Refresh();
  Owner().Notify(&Component::OnRectChanged);
  if (parent_) parent_->Owner().Notify(&Component::OnChildrenChanged);
}

}  // namespace brenix
