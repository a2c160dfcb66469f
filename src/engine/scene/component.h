// A part of a scene object, which owns it. Components that react to the frame derive from Behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/object.h"

namespace brenix {

class FieldList;
class LayoutRect;
class SceneObject;
class Transform;
class Value;

// A component has no owner yet in its constructor and none any more in its destructor: use the hooks.
class Component : public EngineObject {
 public:
  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  // The owner gains one when it has none.
  LayoutRect& GetLayoutRect() const;

  // The owner's.
  const std::string& Name() const final;
  void SetName(std::string name) final;

  void DestroyNow() override;

  // Lists the saved fields, the base class's first. The one list serves templates and cloning.
  virtual void Fields(FieldList&) {}

  // The hooks below are the scene's to call. They run whether or not the owner is active.

  // At once when it is added, before a template's fields are set: the place to add what the component cannot do
  // without.
  virtual void OnAttached() {}
  // A template or a clone has set the saved fields of the whole tree.
  virtual void OnFieldsLoaded() {}
  // The owner's layout rectangle has a new size or pivot.
  virtual void OnRectChanged() {}
  // The owner, or an ancestor, has a new parent.
  virtual void OnParentChanged() {}
  // The owner gained or lost a child, or their order changed.
  virtual void OnChildrenChanged() {}
  // A message sent by name. True when the component knows the name.
  virtual bool OnMessage(std::string_view /*name*/, const Value& /*argument*/) { return false; }

 private:
  friend class SceneObject;

  // Brings the component in line with its owner's being active.
  virtual void SyncWithOwner() {}
  virtual void BeginDestruction() {}

  SceneObject* owner_ = nullptr;
  bool dying_ = false;
};

// A kind of component that templates and scripts can name, and that can be cloned.
struct ComponentType {
  std::string name;
  // Null for a class that only serves as a base.
  std::unique_ptr<Component> (*make)();
  bool (*matches)(const Component&);

  // A dotted name counts by its last part. Null when there is no such type.
  static const ComponentType* Find(std::string_view name);
  // Fails when there is no such type.
  static const ComponentType& Named(std::string_view name);
  static void Register(ComponentType type);
};

// Registers a class under its own name: `const RegisterComponent<Image> kRegistered;` in the class's source file.
template <class T>
struct RegisterComponent {
  RegisterComponent() {
    ComponentType type{TypeNameOf(typeid(T)), nullptr,
                       [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
    if constexpr (std::is_default_constructible_v<T>) type.make = [] { return std::unique_ptr<Component>(new T); };
    ComponentType::Register(std::move(type));
  }
};

}  // namespace brenix
