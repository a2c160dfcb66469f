// The busy indicator. It blocks touches while requests are outstanding, and shades the screen when they last; a second
// blocker covers the caching of assets. Both are counted, and reached through the hooks of SysDelegate.
#pragma once

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class Canvas;
class Graphic;

class Loading : public SingletonBehaviour<Loading> {
 public:
  // Loads the template "Loading" and takes over the hooks.
  void init(ActionDelegate onFinished);
  // The counts stay.
  void Clear() override;

  void showLoading();
  void hideLoading();

  Canvas& Root();

 private:
  void AfterAwake() override;
  void CreateIndicator(const ActionDelegate& onFinished);
  Routine ShadeAfterDelay();
  void showLoadCollider();
  void hideLoadCollider();

  Handle<Canvas> root_;
  Handle<SceneObject> loading_;
  Handle<SceneObject> shadowTF_;
  Handle<Graphic> loadColliderRaycastImg_;
  Handle<Graphic> cacheColliderRaycastImg_;
  RoutineHandle shading_;
  float waitTimeNoHint_ = 0;
  int loadCount_ = 0;
  int cacheCount_ = 0;
};

}  // namespace brenix
