// A named node of the scene, which owns it, with a transform and any number of components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/layout_rect.h"

namespace brenix {

class Scene;

class SceneObject final : public EngineObject {
 public:
  // An active object at its parent's origin, or at the top of the scene.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  // The first active object of that name, or whose path ends so.
  static SceneObject* Find(std::string_view path);
  static SceneObject* FindWithTag(std::string_view tag);

  ~SceneObject() override;

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }

  Scene& GetScene() const { return scene_; }
  Transform& GetTransform() const { return *transform_; }
  // Gains one when it has none.
  LayoutRect& GetLayoutRect() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Makes it a root that loading another scene leaves alone.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return keptAcrossScenes_; }

  // Disables the whole tree, then runs its destruction hooks, parents first.
  void DestroyNow() override;

  // On an active object, the creation and enabling hooks have run when this returns.
  template <class T>
  T& AddComponent() {
    if constexpr (std::is_same_v<T, LayoutRect>) {
      return GetLayoutRect();
    } else {
      return static_cast<T&>(Attach(std::unique_ptr<Component>(new T)));
    }
  }
  Component& AddComponent(const ComponentType& type);

  // T may be a base class or an interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = Cast<T>(*component)) return found;
    }
    return nullptr;
  }
  Component* GetComponent(const ComponentType& type) const;

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // These three begin with this object. Downwards, the order is depth first.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* node = transform_; node; node = node->Parent()) {
      if (T* found = node->Owner().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    Search(includeInactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    Search(includeInactive, [&](SceneObject& object) { return object.Collect(found), false; });
    return found;
  }

  // The first object of this tree, depth first, that `matches`; which may change the tree.
  template <class Predicate>
  SceneObject* Search(bool includeInactive, const Predicate& matches) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (matches(*this)) return this;
    for (int i = 0; i < transform_->ChildCount(); ++i) {
      if (SceneObject* found = transform_->Children()[i]->Owner().Search(includeInactive, matches)) return found;
    }
    return nullptr;
  }

  // In the order they were added, the transform first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Offers it to every component. True when one knew the name.
  bool SendMessage(std::string_view name, const Value& argument);

  std::string tag;
  int layer = 0;

 private:
  friend class Component;
  friend class LayoutRect;
  friend class Scene;
  friend class Transform;

  SceneObject(Scene& scene, std::string name);

  template <class T>
  static T* Cast(Component& component) {
    T* found = dynamic_cast<T*>(&component);
    if constexpr (std::is_same_v<T, LayoutRect>) return found ? found->AsLayoutRect() : nullptr;
    return found;
  }

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = Cast<T>(*component)) found.push_back(match);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  void Detach(Component& component);
  void Notify(void (Component::*hook)());
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  bool RunDestructionHooks();
  void Bury();

  Scene& scene_;
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
  LayoutRect* transform_;
  size_t slot_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keptAcrossScenes_ = false;
  bool dying_ = false;
};

inline Transform& Component::GetTransform() const { return owner_->GetTransform(); }

}  // namespace brenix
