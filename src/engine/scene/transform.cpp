/*
 * Keeps the tree of transforms and converts between local and world placement. Only local
 * position, rotation and scale are stored; the world matrix is a cache that a change marks stale
 * down the subtree and the next read rebuilds from the parent's. Setters that take world values
 * convert them through the parent and end in the local setters. SetParent relinks the tree first
 * and runs hooks afterwards, so that they see the new hierarchy.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brenix {
namespace {

const RegisterComponent<Transform> kRegistered;

Vec3 Reciprocal(Vec3 scale) {
  // A zero axis gives 0 rather than infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
  for (int axis = 0; axis < 3; ++axis) scale[axis] = scale[axis] == 0 ? 0 : 1 / scale[axis];
  return scale;
}

// Seen through a negative scale, a turn goes the other way.
Quat Mirrored(Quat rotation, Vec3 scale) {
  const auto sign = [](float value) { return value < 0 ? -1.0f : 1.0f; };
  const float x = sign(scale.x), y = sign(scale.y), z = sign(scale.z);
  // With a scale of (-1, 1, 1) the x part stays and the y and z parts change sign. Applying it
  // twice gives the input back, which is how SetRotation undoes what Rotation does.
  return {rotation.w, rotation.x * y * z, rotation.y * x * z, rotation.z * x * y};
}

}  // namespace

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
  if (parent == parent_) return;
  if (!IsAlive() || (parent && !parent->IsAlive())) Fail("a destroyed object can neither have a parent nor be one");
  if (parent && parent->IsChildOf(*this)) Fail("\"{}\" cannot become its own ancestor", Name());

  // Read while the old parent still applies, since world values are derived through it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Transform* oldParent = parent_;
  Unlink();
  Link(parent);
  if (keepWorldPlacement) {
    SetRotation(rotation);
    // An object of world scale 6 that moves below a parent of scale 3 gets a local scale of 2;
    // below a parent scaled to 0 it gets 0.
    SetLocalScale(parent ? scale * Reciprocal(parent->WorldScale()) : scale);
    SetPosition(position);
    Layout().FollowLocalPosition();
  }
  Layout().Refresh();

  NotifyParentChanged();
  if (oldParent) oldParent->Owner().Notify(&Component::OnChildrenChanged);
  if (parent) parent->Owner().Notify(&Component::OnChildrenChanged);
  Owner().RefreshActive();
}

Transform& Transform::Root() { return parent_ ? parent_->Root() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("\"{}\" has no child {}; it has {}", Name(), index, ChildCount());
  return *children_[index];
}

Transform* Transform::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view name = BeforeFirst(path, '/');
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  if (name == ".") return Find(rest);
  if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (Transform* child : children_) {
    // Siblings may share a name, so a branch that leads nowhere does not end the search.
    if (Transform* found = child->Name() == name ? child->Find(rest) : nullptr) return found;
  }
  return nullptr;
}

std::string Transform::Path() const { return parent_ ? parent_->Path() + "/" + Name() : Name(); }

int Transform::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  // A buried transform has no parent, so Siblings() would be the scene's roots, and the insertion
  // below would put it back among them.
  if (!IsAlive()) return;
  std::vector<Transform*>& siblings = Siblings();
  // SetAsLastSibling passes one past the end and relies on this: with three siblings, 3 becomes 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + index, this);
  ++Owner().GetScene().hierarchyVersion_;
  if (parent_) parent_->Owner().Notify(&Component::OnChildrenChanged);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Transform::SetLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  MoveTo(position);
  Layout().FollowLocalPosition();
}

void Transform::SetLocalRotation(Quat rotation) {
  // WorldToLocal and SetRotation use the conjugate as the inverse, which holds only for a unit
  // quaternion.
  rotation = glm::normalize(rotation);
  if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * Mirrored(localRotation_, parent_->WorldScale()) : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Mirrored(glm::conjugate(parent_->Rotation()) * rotation, parent_->WorldScale())
                           : rotation);
}

Vec3 Transform::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

Mat4 Transform::WorldToLocal() const {
  // The inverse is put together from its parts, in the reverse order of RefreshWorld: move back,
  // turn back, then undo the scale. A general matrix inverse would break down on an axis scaled to
  // 0. Nothing is cached here, so each call walks up to the root.
  const Mat4 fromParent = glm::scale(Mat4(1), Reciprocal(localScale_)) *
                          glm::mat4_cast(glm::conjugate(localRotation_)) * glm::translate(Mat4(1), -localPosition_);
  return parent_ ? fromParent * parent_->WorldToLocal() : fromParent;
}

LayoutRect* Transform::AsLayoutRect() const { return Layout().gained_ ? &Layout() : nullptr; }

void Transform::DestroyNow() { Fail("the transform of \"{}\" can only be destroyed with its object", Name()); }

void Transform::Fields(FieldList& fields) {
  fields("position", localPosition_);
  fields("rotation", localRotation_);
  fields("scale", localScale_);
}

void Transform::OnFieldsLoaded() { MarkMoved(); }

// Every transform is made as a layout rectangle, and this spares the trip through the owner.
LayoutRect& Transform::Layout() const { return static_cast<LayoutRect&>(const_cast<Transform&>(*this)); }

std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : Owner().GetScene().roots_;
}

void Transform::Link(Transform* parent) {
  // Siblings() goes by parent_, so it is set before the list is fetched; Unlink, in turn, clears
  // it only after the removal.
  parent_ = parent;
  Siblings().push_back(this);
  ++Owner().GetScene().hierarchyVersion_;
  MarkMoved();
}

void Transform::Unlink() {
  // From the back, where the object that was just made is.
  std::vector<Transform*>& siblings = Siblings();
  // The base of a reverse iterator lies one element further on, hence the extra step: for B in A,
  // B, C it would otherwise erase C. The transform must be in the list.
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
  parent_ = nullptr;
  ++Owner().GetScene().hierarchyVersion_;
}

void Transform::NotifyParentChanged() {
  Owner().Notify(&Component::OnParentChanged);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyParentChanged();
}

void Transform::MoveTo(Vec3 localPosition) {
  if (std::exchange(localPosition_, localPosition) != localPosition) MarkMoved();
}

void Transform::MarkMoved() { MarkWorldStale(); }

// Whatever lies below a stale transform is stale already.
void Transform::MarkWorldStale() {
  if (std::exchange(worldStale_, true)) return;
  for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::RefreshWorld() const {
  if (parent_ && localRotation_ == kNoRotation) {
    // Most of a user interface is not rotated, which saves the matrix product.
    const Mat4& outer = parent_->LocalToWorld();
    for (int axis = 0; axis < 3; ++axis) localToWorld_[axis] = outer[axis] * localScale_[axis];
    localToWorld_[3] = outer * Vec4(localPosition_, 1);
  } else {
    Mat4 local = glm::scale(glm::mat4_cast(localRotation_), localScale_);
    local[3] = Vec4(localPosition_, 1);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  }
  // LocalToWorld has brought the parent up to date by now, so a fresh transform does not lie below
  // a stale one. MarkWorldStale relies on that when it stops early.
  worldStale_ = false;
  // Counts rebuilds, not moves: several moves between two reads raise it once.
  ++worldVersion_;
}

}  // namespace brenix
