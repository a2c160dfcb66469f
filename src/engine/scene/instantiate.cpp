/*
 * Builds a tree of scene objects from a record or from a living tree, both by one path. Shape
 * creates objects and components from the root down and queues the components' values. Once
 * everything exists, Fill reads the queued values, so a reference may point to a part made later.
 * The components then hear that their fields are loaded, and the root gets its parent and, last,
 * its active flag.
 */
#include "engine/scene/instantiate.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/scope_exit.h"

namespace brenix {
namespace {

// Makes a tree in two passes, first the objects and components and then their fields, so that a field can refer to
// any part of it. The tree is inactive until both are done.
class TreeBuilder final : FieldSource {
 public:
  explicit TreeBuilder(const AssetFinder& findAsset) : findAsset_(findAsset) {}

  template <class Source>
  SceneObject& Build(const Source& source, std::string name, bool active, const Placement& placement) {
    root_ = &SceneObject::Create(std::move(name));
    // Destroys the half-made tree if a step before Dismiss throws. An error from the activation
    // below leaves the tree in place.
    ScopeExit discard([this] { root_->DestroyNow(); });
    root_->SetActive(false);
    Shape(source, *root_);
    for (const auto& [component, values] : pending_) Fill(*component, values.AsMap());
    for (Component* component : root_->GetComponentsInChildren<Component>(true)) component->OnFieldsLoaded();
    if (placement.name) root_->SetName(*placement.name);
    // Attached only after Shape has walked the original, so cloning a tree under one of its own
    // objects does not copy the copy.
    root_->GetTransform().SetParent(placement.parent, false);
    discard.Dismiss();
    root_->SetActive(placement.active.value_or(active));
    return *root_;
  }

 private:
  void Shape(const ObjectRecord& record, SceneObject& object) {
    object.tag = record.tag;
    object.layer = record.layer;
    for (const ComponentRecord& component : record.components) Add(object, component.type, component.fields);
    for (const ObjectRecord& child : record.children) Shape(child, AddChild(object, child.name, child.active));
  }

  void Shape(const SceneObject& original, SceneObject& object) {
    copies_[&original] = &object;
    object.tag = original.tag;
    object.layer = original.layer;
    for (const auto& component : original.Components()) {
      // A transform without the rectangle is recorded as "Transform", whatever its own type name,
      // so that the copy is not asked for a rectangle that the original lacks.
      const bool isPlainTransform = component.get() == &original.GetTransform() && !original.GetComponent<LayoutRect>();
      const std::string type = isPlainTransform ? "Transform" : component->TypeName();
      copies_[component.get()] = &Add(object, type, FieldList::Save(*component));
    }
    for (const Transform* child : original.GetTransform().Children()) {
      Shape(child->Owner(), AddChild(object, child->Name(), child->Owner().ActiveSelf()));
    }
  }

  static SceneObject& AddChild(SceneObject& parent, const std::string& name, bool active) {
    SceneObject& child = SceneObject::Create(name, &parent.GetTransform());
    child.SetActive(active);
    return child;
  }

  // Queues the values instead of setting them, as they may refer to objects not yet made. The
  // queue also tells FindUnclaimed which components are taken.
  Component& Add(SceneObject& object, const std::string& typeName, ValueMap values) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) Fail("{}: unknown component \"{}\"", object.GetTransform().Path(), typeName);
    Component* component = FindUnclaimed(object, *type);
    if (!component) component = &object.AddComponent(*type);
    pending_.emplace_back(component, std::move(values));
    return *component;
  }

  // One that an earlier component has brought along, and that must not be added a second time.
  Component* FindUnclaimed(const SceneObject& object, const ComponentType& type) const {
    for (const auto& component : object.Components()) {
      if (component.get() == &object.GetTransform() || !type.matches(*component)) continue;
      const auto isThis = [&](const auto& entry) { return entry.first == component.get(); };
      // If A brings B along, a record for B after A takes that B, which is not queued yet. A
      // second record for B finds it queued, so another B is added. The search runs backwards
      // because this object's entries were queued last.
      if (std::none_of(pending_.rbegin(), pending_.rend(), isThis) && component->TypeName() == type.name) {
        return component.get();
      }
    }
    return nullptr;
  }

  void Fill(Component& component, const ValueMap& values) {
    // FindObject starts relative paths from this component's object.
    filling_ = &component;
    try {
      FieldList::Load(component, values, *this);
    } catch (const Error& error) {
      Fail("{}: {}: {}", component.GetTransform().Path(), component.TypeName(), error.what());
    }
  }

  Object* FindObject(const Value& reference, ObjectFilter wanted) override {
    if (reference.Is(Value::Kind::Object)) {
      Object* original = reference.AsObjectRef().Get();
      // A reference to a cloned object or component leads to its copy; one to anything outside the
      // tree, or to null, passes unchanged.
      const auto copy = copies_.find(original);
      return copy == copies_.end() ? original : copy->second;
    }
    const std::string& path = reference.AsText();
    // "/Panel/Title" looks for "Panel/Title" under the root, so the root's own name is no part of
    // the path.
    const Transform* found =
        path.starts_with('/') ? root_->GetTransform().Find(path.substr(1)) : filling_->GetTransform().Find(path);
    if (!found) Fail("there is no object \"{}\"", path);
    if (wanted(found->Owner())) return &found->Owner();
    for (const auto& component : found->Owner().Components()) {
      if (wanted(*component)) return component.get();
    }
    Fail("\"{}\" has no component of the field's type", path);
  }

  std::shared_ptr<Asset> FindAsset(const std::string& name, ObjectFilter wanted) override {
    // Clone passes an empty finder, so a lookup by name fails there.
    std::shared_ptr<Asset> asset = findAsset_ ? findAsset_(name, wanted) : nullptr;
    if (!asset || !wanted(*asset)) Fail("there is no asset \"{}\" of the field's type", name);
    return asset;
  }

  // Not owned, so the finder must outlive the builder. The temporary in Clone lasts until Build
  // has returned.
  const AssetFinder& findAsset_;
  SceneObject* root_ = nullptr;
  Component* filling_ = nullptr;
  std::vector<std::pair<Component*, Value>> pending_;
  // From originals, both objects and components, to their copies. It stays empty when building
  // from a record.
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace

SceneObject& Instantiate(const ObjectRecord& record, const AssetFinder& findAsset, const Placement& placement) {
  return TreeBuilder(findAsset).Build(record, record.name, record.active, placement);
}

SceneObject& Clone(SceneObject& original, const Placement& placement) {
  return TreeBuilder({}).Build(original, original.Name() + "(Clone)", original.ActiveSelf(), placement);
}

}  // namespace brenix
