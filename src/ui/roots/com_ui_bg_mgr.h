// Owns the one background that scripts show behind their views. A relaunch leaves it alone.
#pragma once

#include "core/singleton.h"
#include "engine/ui/canvas.h"

namespace brenix {

class ComUIBGMgr : public SingletonBehaviour<ComUIBGMgr> {
 public:
  // Reaching the manager to call this is what creates it.
  void init() {}
  Canvas& Root();
  // A new, inactive background, which is not remembered. Fails when its template is not cached.
  SceneObject& CreateComUIBG();
  void SetComUIBG(bool isShow);

  Handle<SceneObject> comUIBG;

 private:
  void AfterAwake() override { Root(); }

  Handle<Canvas> root_;
};

}  // namespace brenix
