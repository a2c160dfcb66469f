/*
 * Builds, switches, messages and tears down the nodes of the scene tree. The scene's list owns the
 * objects and each object owns its components, while the tree itself is plain pointers between
 * transforms. Whether an object is active is cached and worked out from the top down, first as
 * flags for the whole subtree, then as calls to the components affected. Destruction switches the
 * subtree off, runs its hooks, unlinks it and buries it, in that order.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"

namespace brenix {
namespace {

bool PathEndsWith(const Transform& transform, std::string_view tail) {
  if (transform.Name() == tail) return true;
  const std::string_view last = AfterLast(tail, '/');
  if (last != transform.Name()) return false;
  // The +1 is the slash before the name. For "B/C", an object C passes "B" on to its parent; "/A"
  // leaves nothing over, which fits a root A.
  tail.remove_suffix(last.size() + 1);
  return transform.Parent() ? PathEndsWith(*transform.Parent(), tail) : tail.empty();
}

template <class Predicate>
SceneObject* FindActive(const Predicate& matches) {
  for (const Transform* root : Scene::Current().Roots()) {
    if (SceneObject* found = root->Owner().Search(false, matches)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(new LayoutRect) {
  components_.emplace_back(transform_)->owner_ = this;
  // Link reaches the scene's roots through the owner, so owner_ has to be set by now.
  transform_->Link(nullptr);
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  Scene& scene = Scene::Current();
  SceneObject& object = *scene.objects_.emplace_back(new SceneObject(scene, std::move(name)));
  object.slot_ = scene.objects_.size() - 1;
  object.transform_->SetParent(parent, false);
  return object;
}

SceneObject* SceneObject::Find(std::string_view path) {
  return FindActive([&](const SceneObject& object) { return PathEndsWith(object.GetTransform(), path); });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  return FindActive([&](const SceneObject& object) { return object.tag == tag; });
}

LayoutRect& SceneObject::GetLayoutRect() const {
  transform_->Gain();
  return *transform_;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  RefreshActive();
  if (const Transform* parent = transform_->Parent()) parent->Owner().Notify(&Component::OnChildrenChanged);
}

void SceneObject::KeepAcrossScenes() {
  transform_->SetParent(nullptr, true);
  keptAcrossScenes_ = true;
}

void SceneObject::DestroyNow() {
  // A second call, from one of its own hooks for instance, does nothing. RefreshActive reads the
  // flag, so setting it also switches the subtree off.
  if (std::exchange(dying_, true)) return;
  RefreshActive();
  // A hook may add to the tree, so go on until a pass finds nothing new.
  while (IsAlive() && RunDestructionHooks()) {
  }
  // Or it may destroy an ancestor, which buries this object.
  if (!IsAlive()) return;
  Transform* parent = transform_->Parent();
  // Bury only takes apart what lies below, so the object has to leave its parent's list here.
  transform_->Unlink();
  Bury();
  if (parent) parent->Owner().Notify(&Component::OnChildrenChanged);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  if (type.name == "Transform") return *transform_;
  if (type.name == "LayoutRect") return GetLayoutRect();
  if (!type.make) Fail("{} is only a base of other components", type.name);
  return Attach(type.make());
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
  // Every transform is a layout rectangle by its C++ type, so a match by type would also report
  // one that was never gained.
  if (type.name == "LayoutRect") return transform_->AsLayoutRect();
  const auto found = std::ranges::find_if(components_, [&](const auto& component) { return type.matches(*component); });
  return found == components_.end() ? nullptr : found->get();
}

bool SceneObject::SendMessage(std::string_view name, const Value& argument) {
  bool known = false;
  // The list is a copy, so a handler may add or destroy components; those added meanwhile are not
  // asked.
  for (Component* component : GetComponents<Component>()) {
    // Only one that knows the name can fail on it.
    if (component->IsAlive() && !RunLogged([&] { known |= component->OnMessage(name, argument); })) known = true;
  }
  return known;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) Fail("\"{}\" is destroyed and cannot take a {}", name_, component->TypeName());
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  ++scene_.hierarchyVersion_;
  added.OnAttached();
  added.SyncWithOwner();
  return added;
}

void SceneObject::Detach(Component& component) {
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  component.MarkDestroyed();
  // Not deleted at once, since one of the component's own methods may be on the call stack.
  scene_.graveyard_.push_back(std::move(*place));
  components_.erase(place);
  ++scene_.hierarchyVersion_;
}

void SceneObject::Notify(void (Component::*hook)()) {
  for (size_t i = 0; i < components_.size() && IsAlive(); ++i) RunLogged([&] { (*components_[i].*hook)(); });
}

// All flags change before any hook runs, so that each hook sees the whole tree in its new state.
void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->SyncWithOwner();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  const Transform* parent = transform_->Parent();
  const bool active = activeSelf_ && !dying_ && (!parent || parent->Owner().activeInHierarchy_);
  // Children depend on nothing else above them, so an unchanged result ends the walk. A child
  // whose own switch is off stays off when its parent comes on.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  ++scene_.hierarchyVersion_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const Transform* child : transform_->Children()) child->Owner().SpreadActive(affected);
}

bool SceneObject::RunDestructionHooks() {
  bool ranAny = false;
  // Inactive ones are included, because DestroyNow has already made the whole subtree inactive.
  for (Component* component : GetComponentsInChildren<Component>(true)) {
    // An earlier hook may have moved its object to safety.
    if (component->dying_ || component == component->owner_->transform_ ||
        !component->GetTransform().IsChildOf(*transform_)) {
      continue;
    }
    // Marked before its hook runs, so that neither a nested nor a later pass calls it again.
    component->dying_ = ranAny = true;
    component->BeginDestruction();
  }
  return ranAny;
}

void SceneObject::Bury() {
  for (Transform* child : std::exchange(transform_->children_, {})) {
    child->parent_ = nullptr;
    child->Owner().Bury();
  }
  // Descendants get here without a DestroyNow of their own; the flag makes a later one do nothing.
  dying_ = true;
  for (const auto& component : components_) component->MarkDestroyed();
  MarkDestroyed();
  scene_.Release(*this);
}

}  // namespace brenix
