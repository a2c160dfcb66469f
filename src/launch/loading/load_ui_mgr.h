// The load view, which scripts open, feed with progress and hide, and the manager that keeps the current one.
#pragma once

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "core/singleton.h"

namespace brenix {

class Canvas;

// Each operation is a hook of its script. Without the hook nothing happens, and `onFinished` does not come.
class LoadUIView : public Behaviour {
 public:
  void Open(const ActionDelegate& onFinished);
  void DoUpdateProcess(float process);
  // Its object goes back to the pool when the script has finished.
  void Hide(ActionDelegate onFinished);

 private:
  void OnCreate() override;
  void OnDestroy() override { scriptEnv_ = {}; }

  ScriptEnvironment scriptEnv_;
};

class LoadUIMgr : public SingletonBehaviour<LoadUIMgr> {
 public:
  // Reaching the singleton to call this is what creates it.
  void init() {}
  void Clear() override;

  // Fails unless the template "LoadUIView" is cached.
  LoadUIView* CreateHintBox(const ActionDelegate& onFinished);
  // Both do nothing without a view.
  void UpdateProcess(float process);
  void Hide(ActionDelegate onFinished);

  Canvas& Root();

 private:
  void AfterAwake() override { Root(); }

  Handle<Canvas> root_;
  Handle<LoadUIView> hintBox_;
};

}  // namespace brenix
