// The general toolbox, for trees of scene objects. Walks are depth first, with the root first and inactive objects
// included. An operation that takes a pointer does nothing, or finds nothing, when it is null.
#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/scene/scene_object.h"

namespace brenix {
namespace Utils {

void SetScale(Transform& trans, float scaleX, float scaleY, float scaleZ);
// To the world's origin, unrotated.
void Zero(Transform& trans);

// The son's placement in the world becomes its placement in the parent.
void MakeRelation(Transform& son, Transform* parent, bool withScale);
void MakeParent(SceneObject& son, SceneObject& parent, bool withScale);
// At the parent's origin, unrotated and unscaled.
void MakeDirectRelation(Transform& son, Transform* parent);
// Also moves the son's tree to the parent's layer.
void MakeRelation(SceneObject& son, SceneObject& parent, bool useTrans);

// Activating switches the whole tree on; deactivating switches the object alone off.
void SetActive(SceneObject* gb, bool active);
void SetActiveSelf(SceneObject* gb, bool active);
void SetActiveHierarchy(SceneObject* gb, bool active);
void SetChildrenActive(SceneObject* root, bool active);
void SetLayer(SceneObject* go, int layer);
void SetChildLayer(SceneObject* go, int layer);

// Destroys at the frame's end. A scene object is hidden at once.
void Free(EngineObject* obj);
template <class T>
void FreeAndNull(Handle<T>& obj) {
  if (obj) Free(std::exchange(obj, nullptr).Get());
}

Transform* FindRoot(Transform* child);
Transform* Find(Transform* root, const std::string& childName);
Transform* Find(Transform* root, const Delegate<bool(const std::string& name)>& match);
// Until the callback answers true, which is then the answer. The callback may change the tree.
bool Traverse(Transform* root, const Delegate<bool(Transform*)>& onTraverse);
// Each node on a line of its own, indented by its depth.
void PrintTransform(Transform& root);

template <class Visitor>
  requires std::is_void_v<std::invoke_result_t<Visitor&, Transform*>>
void Traverse(Transform* root, Visitor onTraverse) {
  Traverse(root, [&](Transform* node) { return onTraverse(node), false; });
}

template <class T>
T* FindInParents(SceneObject* go) {
  return go ? go->GetComponentInParent<T>() : nullptr;
}

template <class T>
T& GetOrAddComponent(SceneObject& gb) {
  return gb.GetOrAddComponent<T>();
}

}  // namespace Utils

namespace ViewUtility {

template <class T>
T& AttachComponent(SceneObject& go) {
  return go.GetOrAddComponent<T>();
}

}  // namespace ViewUtility
}  // namespace brenix
