// The dark shadow and the click blocker, and a manager through which scripts keep one shadow just below the latest of a
// stack of objects. A relaunch leaves the manager alone.
#pragma once

#include <vector>

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class ShadowView : public Behaviour {
 public:
  // Just below `current`.
  void Show(Transform& current, ActionDelegate OnShadowClick);
  void Close() { Owner().SetActive(false); }
  void Recycle();

 private:
  void SetClickAction(ActionDelegate action);
};

class ConsiderView : public Behaviour {
 public:
  void SetShown(bool shown) { Owner().SetActive(shown); }
  void Recycle();
};

class ShadowManager : public SingletonBehaviour<ShadowManager> {
 public:
  // Caches both templates, without which nothing is shown.
  void init(ActionDelegate onFinished);

  void ShowShadow(Transform& targetTF, ActionDelegate OnShadowClick);
  // Moves the shadow down to the last target that still shows, where a click does nothing.
  void CloseShadow();
  // Forgets the targets, and leaves the shadow where it is.
  void ClearShadow() { stack_.clear(); }

  // Just below the target. The caller recycles it.
  ConsiderView* CreateConsider(Transform& targetTF);

 private:
  Handle<ShadowView> shadowView_;
  std::vector<Handle<Transform>> stack_;
};

}  // namespace brenix
