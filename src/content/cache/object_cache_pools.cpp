// Clones of cached templates, and the pools in which they wait.
#include <algorithm>

#include "content/cache/object_cache.h"
#include "core/debuger.h"
#include "core/toolbox/utils_scene.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"

namespace brenix {

SceneObject* ObjectCache::CreateObject(const std::string& name, bool createActive, Transform* parent) {
  if (!IsCached(name)) {
    Debuger::LogFormat("没有找到资源{0},请查看资源是否存在或者是否对此资源做过DoCacheAssets", name, LogLevel::Error);
    return nullptr;
  }
  Handle<SceneObject> clone;
  if (auto& pool = pools_[name]; pool.empty()) {
    clone = CloneTemplate(name, createActive, parent);
  } else {
    clone = pool.back();
    pool.pop_back();
    // Without a parent, a pooled clone stays under the pool root. With one, it keeps its local
    // position and rotation, and only the scale is put back to 1.
    if (clone && parent) clone->GetTransform().SetParent(parent, /*keepWorldPlacement=*/false);
    if (clone) clone->GetTransform().SetLocalScale(Vec3(1));
  }
  // Tested again on return through the handle: if hooks run by SetActive destroy the clone, the
  // caller gets null and not a dangling pointer.
  if (clone) clone->SetActive(createActive);
  return clone.Get();
}

SceneObject* ObjectCache::CloneTemplate(const std::string& name, bool active, Transform* parent) const {
  // A share, since the clone's hooks may release the template.
  const auto objectTemplate = std::dynamic_pointer_cast<Template>(SharedObject(name));
  if (objectTemplate) return &objectTemplate->Instantiate({.parent = parent, .active = active, .name = name});
  Log::Info("{} is no template", name);
  return nullptr;
}

void ObjectCache::Recycle(EngineObject* go, Component* comp) {
  if (!go || !go->IsAlive()) return;
  // A transform cannot be destroyed apart from its object, so it stands for the object.
  if (auto* transform = dynamic_cast<Transform*>(go)) go = &transform->Owner();
  const Handle object(dynamic_cast<SceneObject*>(go));
  if (!object) return Utils::Free(go);
  // The root cannot go under itself, and an inactive root would hide every clone that it hands out.
  if (warmUpRoot_ && warmUpRoot_->IsChildOf(object->GetTransform())) {
    Fail("\"{}\" is the pool root or holds it, and cannot be recycled", go->Name());
  }

  if (comp) comp->DestroyNow();
  if (object) object->SetActive(false);
  // Destroying the component or deactivating the object can run code that destroys the object, so
  // the handle is checked after each step.
  if (!object) return;
  object->GetTransform().SetParent(&WarmUpRoot(), /*keepWorldPlacement=*/true);
  // The current name alone decides the pool. CloneTemplate names a clone after its template; one
  // renamed since to something that is not cached is destroyed here.
  if (!IsCached(go->Name())) return Utils::Free(go);
  auto& pool = pools_[go->Name()];
  // Recycling an object twice must leave one entry, or CreateObject would hand the same object to
  // two users.
  if (std::ranges::find(pool, object) == pool.end()) pool.push_back(object);
}

bool ObjectCache::IsPooled(const SceneObject& object) const {
  // Looks only in the pool of the object's present name, so an object renamed while it waits is
  // not found.
  const auto pool = pools_.find(object.Name());
  return pool != pools_.end() && std::ranges::find(pool->second, &object) != pool->second.end();
}

void ObjectCache::WarmupGameObject(const std::string& name, int count) {
  if (name.empty()) return;
  if (!IsCached(name)) return Log::Info("No asset named by {}", name);
  // `count` is the size to reach, not the number to add: with three waiting and a count of five,
  // two are made, and with five or more, none.
  for (auto pooled = std::ssize(pools_[name]); pooled < count; ++pooled) {
    SceneObject* clone = CloneTemplate(name, false, &WarmUpRoot());
    if (!clone) return;
    // Warmed clones wait active, recycled ones inactive; CreateObject sets the state it was asked
    // for in either case.
    clone->SetActive(true);
    pools_[name].emplace_back(clone);
  }
}

Transform& ObjectCache::WarmUpRoot() {
  if (!warmUpRoot_) {
    SceneObject& root = SceneObject::Create("WarmUpRoot");
    root.KeepAcrossScenes();
    warmUpRoot_ = root.GetTransform();
  }
  return *warmUpRoot_;
}

void ObjectCache::DestroyPool(const std::string& name) {
  // The pool leaves the map before its clones are destroyed, so code that runs meanwhile and uses
  // pools_ cannot change the list being walked.
  const auto pool = pools_.extract(name);
  if (!pool) return;
  std::for_each(pool.mapped().rbegin(), pool.mapped().rend(), [](const auto& clone) { Utils::Free(clone.Get()); });
}

}  // namespace brenix
