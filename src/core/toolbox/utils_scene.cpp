#include "core/toolbox/utils_scene.h"

namespace brenix::Utils {
namespace {

// As they are now: whatever is done to one of them may change the list.
std::vector<Handle<Transform>> ChildrenOf(const Transform& parent) {
  return {parent.Children().begin(), parent.Children().end()};
}

void AppendTree(std::string& text, const Transform& node, size_t depth) {
  constexpr size_t kIndent = 2;
  text.append(depth * kIndent, ' ').append(node.Name()).append("\n");
  for (const Transform* child : node.Children()) AppendTree(text, *child, depth + 1);
}

}  // namespace

void SetScale(Transform& trans, float scaleX, float scaleY, float scaleZ) {
  trans.SetLocalScale({scaleX, scaleY, scaleZ});
}

void Zero(Transform& trans) {
  trans.SetPosition(Vec3(0));
  trans.SetRotation(kNoRotation);
}

void MakeRelation(Transform& son, Transform* parent, bool withScale) {
  son.SetParent(parent, /*keepWorldPlacement=*/true);
  son.SetLocalPosition(son.Position());
  son.SetLocalRotation(son.Rotation());
  if (withScale) son.SetLocalScale(son.WorldScale());
}

void MakeParent(SceneObject& son, SceneObject& parent, bool withScale) {
  MakeRelation(son.GetTransform(), &parent.GetTransform(), withScale);
}

void MakeDirectRelation(Transform& son, Transform* parent) {
  son.SetParent(parent, /*keepWorldPlacement=*/false);
  son.SetLocalPosition(Vec3(0));
  son.SetLocalRotation(kNoRotation);
  son.SetLocalScale(Vec3(1));
}

void MakeRelation(SceneObject& son, SceneObject& parent, bool useTrans) {
  SetLayer(&son, parent.layer);
  useTrans ? MakeParent(son, parent, /*withScale=*/true)
           : MakeDirectRelation(son.GetTransform(), &parent.GetTransform());
}

void SetActive(SceneObject* gb, bool active) {
  if (!gb || !active) return SetActiveSelf(gb, false);
  Traverse(&gb->GetTransform(), [](Transform* node) { SetActiveSelf(&node->Owner(), true); });
}

void SetActiveSelf(SceneObject* gb, bool active) {
  if (gb && gb->IsAlive() && gb->ActiveSelf() != active) gb->SetActive(active);
}

void SetActiveHierarchy(SceneObject* gb, bool active) {
  if (gb) SetActive(&gb->GetTransform().Root().Owner(), active);
}

void SetChildrenActive(SceneObject* root, bool active) {
  if (!root) return;
  for (const Handle<Transform>& child : ChildrenOf(root->GetTransform())) {
    if (child) SetActive(&child->Owner(), active);
  }
}

void SetLayer(SceneObject* go, int layer) {
  if (!go) return;
  go->layer = layer;
  SetChildLayer(go, layer);
}

void SetChildLayer(SceneObject* go, int layer) {
  if (!go) return;
  for (const Transform* child : go->GetTransform().Children()) SetLayer(&child->Owner(), layer);
}

void Free(EngineObject* obj) {
  if (!obj || !obj->IsAlive()) return;
  SetActiveSelf(dynamic_cast<SceneObject*>(obj), false);
  obj->DestroyAtFrameEnd();
}

Transform* FindRoot(Transform* child) { return child ? &child->Root() : nullptr; }

Transform* Find(Transform* root, const std::string& childName) {
  return Find(root, [&childName](const std::string& name) { return name == childName; });
}

Transform* Find(Transform* root, const Delegate<bool(const std::string& name)>& match) {
  Handle<Transform> found;
  const bool any = Traverse(root, [&](Transform* node) { return found = node, match(node->Name()); });
  return any ? found.Get() : nullptr;
}

bool Traverse(Transform* root, const Delegate<bool(Transform*)>& onTraverse) {
  if (!root) return false;
  if (onTraverse(root)) return true;
  if (!root->IsAlive()) return false;
  for (const Handle<Transform>& child : ChildrenOf(*root)) {
    if (Traverse(child.Get(), onTraverse)) return true;
  }
  return false;
}

void PrintTransform(Transform& root) {
  std::string text;
  AppendTree(text, root, 0);
  Log::Write(Log::Level::Info, text);
}

}  // namespace brenix::Utils
