/*
 * Registers scene objects, components, transforms and routines, which most other script classes
 * build on. Component lookups are written once as templates and added to both SceneObject and
 * Component, so a script can ask either one the same question. Component types arrive as names and
 * are resolved through ComponentType. Small wrappers supply defaults and convert results where the
 * engine's own signature does not suit a script.
 */
#include "engine/scene/scene.h"

#include "bindings/areas.h"
#include "engine/scene/instantiate.h"

namespace brenix {
namespace {

// These two overloads let the templates below treat an object and a component alike: an object
// stands for itself, a component for the object it sits on.
SceneObject& OwnerOf(SceneObject& object) { return object; }
SceneObject& OwnerOf(Component& component) { return component.Owner(); }

template <class T>
Component* GetComponent(T& self, const std::string& typeName) {
  return OwnerOf(self).GetComponent(ComponentType::Named(typeName));
}

// Gathers every component below the object first and then drops those of other types, because the
// type is known only by name at run time. If five are found and two match, those two come back in
// their original order.
template <class T>
std::vector<Component*> GetComponentsInChildren(T& self, const std::string& typeName, bool includeInactive) {
  const ComponentType& type = ComponentType::Named(typeName);
  // `template` is needed because the type of OwnerOf(self) depends on T; without it the compiler
  // would read `<` as less-than.
  std::vector<Component*> found = OwnerOf(self).template GetComponentsInChildren<Component>(includeInactive);
  // The test asks the type whether it matches a component, and the type is looked up once, before
  // the loop.
  std::erase_if(found, [&](const Component* component) { return !type.matches(*component); });
  return found;
}

// Builds the full list and returns its first entry, so it agrees with GetComponentsInChildren on
// order and on inactive objects. With no match the result is null.
template <class T>
Component* GetComponentInChildren(T& self, const std::string& typeName, bool includeInactive) {
  const std::vector<Component*> found = GetComponentsInChildren(self, typeName, includeInactive);
  return found.empty() ? nullptr : found.front();
}

// The search starts at the object itself and climbs from there, so a match on the object wins over
// one on a parent.
template <class T>
Component* GetComponentInParent(T& self, const std::string& typeName) {
  // A root has a null parent, which ends the loop. Each node is a Transform and thus a component,
  // so GetComponent reaches its object through OwnerOf.
  for (Transform* node = &self.GetTransform(); node; node = node->Parent()) {
    if (Component* found = GetComponent(*node, typeName)) return found;
  }
  return nullptr;
}

// What an object and its components answer alike.
template <class T>
void BindLookups(const LuaTable& engine) {
  // Extend adds to a class that is already registered, so BindLookups<T> must follow the Class<T>
  // call, as both uses in BindScene do.
  Extend<T>(engine)
      .Method("GetComponent", GetComponent<T>)
      .Method("GetComponentInChildren", GetComponentInChildren<T>)
      .Method("GetComponentsInChildren", GetComponentsInChildren<T>)
      .Method("GetComponentInParent", GetComponentInParent<T>)
      .Property("transform", &T::GetTransform);
}

SceneObject& Create(const std::string& name) { return SceneObject::Create(name); }
// The parent may be null and is passed on as it is. The other clone options keep their defaults.
SceneObject& CloneUnder(SceneObject& original, Transform* parent) { return Clone(original, {.parent = parent}); }

Component& AddComponent(SceneObject& object, const std::string& typeName) {
  return object.AddComponent(ComponentType::Named(typeName));
}

// Leaving out the last argument keeps the world placement. A script that wants the local values
// kept instead has to pass false.
void SetParent(Transform& transform, Transform* parent, std::optional<bool> keepWorldPlacement) {
  transform.SetParent(parent, keepWorldPlacement.value_or(true));
}

// Holding the corners in a local matters: both iterators must come from the same container, and
// two separate calls could give two different ones.
std::vector<Vec3> WorldCorners(const LayoutRect& rect) {
  const auto corners = rect.WorldCorners();
  return {corners.begin(), corners.end()};
}

}  // namespace

void BindScene(const LuaTable& engine) {
  // Objects are made through the factory, by name. activeSelf and activeInHierarchy are read-only,
  // and SetActive is the way to change them.
  Class<SceneObject, EngineObject>(engine, "SceneObject")
      .Factory<&Create>()
      .Static<&SceneObject::Find>("Find")
      .Static<&SceneObject::FindWithTag>("FindWithTag")
      .Method<&CloneUnder>("Clone")
      .Method<&SceneObject::SetActive>("SetActive")
      .Method<&AddComponent>("AddComponent")
      .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
      .Method<&SceneObject::SendMessage>("SendMessage")
      .Property<&SceneObject::ActiveSelf>("activeSelf")
      .Property<&SceneObject::ActiveInHierarchy>("activeInHierarchy")
      .Field<&SceneObject::tag>("tag")
      .Field<&SceneObject::layer>("layer");
  BindLookups<SceneObject>(engine);

  // The owner is exposed as `sceneObject` and cannot be reassigned, so a component stays with the
  // object it was added to.
  Class<Component, EngineObject>(engine, "Component").Property<&Component::Owner>("sceneObject");
  BindLookups<Component>(engine);

  Class<RoutineRun>(engine, "Routine").Property<&RoutineRun::IsRunning>("isRunning");

  // StartRoutine receives the run as a reference, and ShareOf turns that into shared ownership, so
  // the behaviour can hold the run after the script lets go of it.
  Class<Behaviour, Component>(engine, "Behaviour")
      .Method("StartRoutine",
              [](Behaviour& behaviour, RoutineRun& run) { return behaviour.StartRoutine(ShareOf(run)); })
      .Method<&Behaviour::StopRoutine>("StopRoutine")
      .Method<&Behaviour::StopAllRoutines>("StopAllRoutines")
      .Property<&Behaviour::Enabled, &Behaviour::SetEnabled>("enabled")
      .Property<&Behaviour::IsActiveAndEnabled>("isActiveAndEnabled");

  // `parent` has no setter because reparenting needs a second choice, whether to keep the world
  // placement, which SetParent takes. worldScale is read-only too, so scaling goes through
  // localScale.
  Class<Transform, Component>(engine, "Transform")
      .Method<&SetParent>("SetParent")
      .Method<&Transform::GetChild>("GetChild")
      .Method<&Transform::Find>("Find")
      .Method<&Transform::IsChildOf>("IsChildOf")
      .Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling")
      .Method<&Transform::SetAsLastSibling>("SetAsLastSibling")
      .Method<&Transform::TransformPoint>("TransformPoint")
      .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
      .Property<&Transform::Parent>("parent")
      .Property<&Transform::Root>("root")
      .Property<&Transform::Path>("path")
      .Property<&Transform::ChildCount>("childCount")
      .Property<&Transform::SiblingIndex, &Transform::SetSiblingIndex>("siblingIndex")
      .Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition")
      .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
      .Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
      .Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale")
      .Property<&Transform::Position, &Transform::SetPosition>("position")
      .Property<&Transform::Rotation, &Transform::SetRotation>("rotation")
      .Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
      .Property<&Transform::WorldScale>("worldScale");

  // Inherits all of Transform's members and adds anchoring. `rect` can only be read; size and
  // place are changed through the anchors, offsets, sizeDelta and the like.
  Class<LayoutRect, Transform>(engine, "LayoutRect")
      .Method<&WorldCorners>("WorldCorners")
      .Property<&LayoutRect::AnchorMin, &LayoutRect::SetAnchorMin>("anchorMin")
      .Property<&LayoutRect::AnchorMax, &LayoutRect::SetAnchorMax>("anchorMax")
      .Property<&LayoutRect::Pivot, &LayoutRect::SetPivot>("pivot")
      .Property<&LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition>("anchoredPosition")
      .Property<&LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta>("sizeDelta")
      .Property<&LayoutRect::OffsetMin, &LayoutRect::SetOffsetMin>("offsetMin")
      .Property<&LayoutRect::OffsetMax, &LayoutRect::SetOffsetMax>("offsetMax")
      .Property<&LayoutRect::GetRect>("rect");

  // Both values ask for the current scene at each read, so they follow a scene change.
  Toolbox(engine, "Scene")
      .StaticProperty("name", [] { return Scene::Current().Name(); })
      .StaticProperty("objectCount", [] { return Scene::Current().ObjectCount(); });
}

}  // namespace brenix
