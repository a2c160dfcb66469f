// All scene objects, and the calling of their behaviours' hooks and routines. The application owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/application.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class Scene {
 public:
  Scene();
  ~Scene();

  static Scene& Current() { return Shared<Scene>(); }

  const std::string& Name() const { return name_; }
  // Once this frame has ended: destroys every object that is not kept across scenes, then calls `populate`.
  void Replace(std::string name, std::function<void()> populate);

  const std::vector<Transform*>& Roots() const { return roots_; }
  size_t ObjectCount() const { return objects_.size(); }

  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> all;
    for (const Transform* root : roots_) {
      for (T* found : root->Owner().GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
  }

  // Changes when an object or a component comes, goes, is switched on or off, or takes another place in the hierarchy.
  uint64_t HierarchyVersion() const { return hierarchyVersion_; }

 private:
  friend class Behaviour;
  friend class LayoutRect;
  friend class SceneObject;
  friend class Transform;

  // The behaviours to visit in one phase, in the order they were enabled. One that leaves leaves a gap, so that the
  // list can change while it is walked.
  struct HookList {
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    void Run();

    Behaviour::FrameHook Behaviour::* state;
    void (Behaviour::*hook)();
    std::vector<Behaviour*> members;
    bool hasGaps = false;
  };

  void RunStartHooks();
  void PollRoutines(bool atFrameEnd);
  void ForEachCreatedBehaviour(const std::function<void(Behaviour&)>& visit) const;
  void DestroyRoots(bool includeKept);
  void FinishFrame();
  void Release(SceneObject& object);

  std::string name_;
  std::function<void()> replacement_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Transform*> roots_;
  // Destroyed during this frame.
  std::vector<std::unique_ptr<EngineObject>> graveyard_;
  std::vector<Handle<Behaviour>> unstarted_;
  HookList updates_{&Behaviour::update_, &Behaviour::OnUpdate};
  HookList lateUpdates_{&Behaviour::lateUpdate_, &Behaviour::OnLateUpdate};
  std::vector<RoutineHandle> routines_;
  uint64_t hierarchyVersion_ = 0;
};

}  // namespace brenix
