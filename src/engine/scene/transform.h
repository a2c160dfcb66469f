// A scene object's place in the hierarchy and in space. Every object has one, for as long as it lives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brenix {

class Transform : public Component {
 public:
  Transform* Parent() const { return parent_; }
  // Null makes the object a root. Fails when the object would become its own ancestor.
  void SetParent(Transform* parent, bool keepWorldPlacement);
  Transform& Root();
  // True for itself too.
  bool IsChildOf(const Transform& ancestor) const;

  // Copy it before doing anything that can run hooks.
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  // Follows child names joined by "/", inactive children included; "." and ".." are as in a file system.
  Transform* Find(std::string_view path);
  // The names from the root down, joined by "/".
  std::string Path() const;

  int SiblingIndex() const;
  // An index out of range counts as the nearest end.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return EulerFromRotation(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(RotationFromEuler(degrees)); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return EulerFromRotation(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(RotationFromEuler(degrees)); }
  // The product of the scales from the root down.
  Vec3 WorldScale() const;

  const Mat4& LocalToWorld() const {
    if (worldStale_) RefreshWorld();
    return localToWorld_;
  }
  // An axis that is scaled to nothing maps to 0.
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }
  // Changes whenever LocalToWorld does.
  uint32_t WorldVersion() const { return LocalToWorld(), worldVersion_; }

  // Null until the object has gained a layout rectangle.
  LayoutRect* AsLayoutRect() const;

  // Fails: a transform goes only with its object.
  void DestroyNow() final;
  void Fields(FieldList& fields) override;
  void OnFieldsLoaded() override;

 private:
  friend class LayoutRect;
  friend class SceneObject;

  Transform() = default;

  LayoutRect& Layout() const;
  std::vector<Transform*>& Siblings() const;
  void Link(Transform* parent);
  void Unlink();
  void NotifyParentChanged();
  void MoveTo(Vec3 localPosition);
  void MarkMoved();
  void MarkWorldStale();
  void RefreshWorld() const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable Mat4 localToWorld_{1};
  mutable uint32_t worldVersion_ = 0;
  mutable bool worldStale_ = true;
};

}  // namespace brenix
