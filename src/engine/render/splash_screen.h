// The engine's own splash screen: its name fades in and out on black, over everything else. Whoever shows it owns it.
#pragma once

#include "engine/base/object.h"

namespace brenix {

class Label;
class SceneObject;

class SplashScreen {
 public:
  SplashScreen() = default;
  SplashScreen(const SplashScreen&) = delete;
  SplashScreen& operator=(const SplashScreen&) = delete;
  ~SplashScreen();

  void Begin();
  // Once a frame, until it is finished.
  void Draw();
  bool IsFinished() const;

 private:
  void Remove();

  Handle<SceneObject> root_;
  Handle<Label> title_;
  double seconds_ = 0;
};

}  // namespace brenix
