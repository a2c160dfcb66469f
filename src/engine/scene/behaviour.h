// A component that can be switched on and off, has hooks for each stage of its life, and runs routines.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace brenix {

class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // From just before OnEnable to just before OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

  // Runs the first step at once. The routine stops when the owner is deactivated or this behaviour is destroyed, but
  // not when it is merely disabled. On an inactive owner nothing starts, and that is logged.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(RoutineHandle run);
  void StopRoutine(const RoutineHandle& run);
  void StopAllRoutines();

  void Fields(FieldList& fields) override;

 protected:
  // When the owner is first active in the hierarchy, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after OnCreate. Handles to the behaviour and its owner still hold.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Scene;

  // A behaviour's place in one of the scene's per-frame lists.
  struct FrameHook {
    static constexpr int kUnlisted = -1;
    bool wanted = true;
    int position = kUnlisted;
  };

  // Private, because reaching these defaults is how the scene learns not to visit the behaviour again.
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  void SyncWithOwner() final;
  void BeginDestruction() final;

  std::vector<RoutineHandle> routines_;
  FrameHook update_;
  FrameHook lateUpdate_;
  bool enabled_ = true;
  bool creating_ = false;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool destroying_ = false;
};

}  // namespace brenix
