// A dark shadow and a transparent blocker that can be put just behind any object. Views clone the same templates for
// their masks.
#pragma once

#include <vector>

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class Button;

inline constexpr const char* kShadowTemplate = "ShadowView";
inline constexpr const char* kBlockerTemplate = "ConsiderView";

class ShadowView : public Behaviour {
 public:
  // Just behind `current`.
  void Show(Transform& current, ActionDelegate OnShadowClick);
  void Close();
  void Recycle();

 private:
  void OnCreate() override;

  Handle<Button> shadowBtn_;
};

class ConsiderView : public Behaviour {
 public:
  void SetShown(bool shown);
  void Recycle();
};

// Keeps one shadow behind the latest of a stack of targets. A relaunch leaves it alone.
class ShadowManager : public SingletonBehaviour<ShadowManager> {
 public:
  // Caches the templates, without which nothing is created.
  void init(ActionDelegate onFinished);

  void ShowShadow(Transform& targetTF, ActionDelegate OnShadowClick);
  // Moves the shadow, without a click action, behind the latest earlier target that still shows, or recycles it.
  void CloseShadow();
  // Only forgets the targets.
  void ClearShadow() { stack_.clear(); }
  // The caller recycles it.
  ConsiderView* CreateConsider(Transform& targetTF);

 private:
  Handle<ShadowView> shadowView_;
  std::vector<Handle<Transform>> stack_;
};

}  // namespace brenix
