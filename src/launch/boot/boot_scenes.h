// The behaviours of the scenes that can come first. Each of those ends by loading the scene "Game", where the launcher
// is; the built-in configuration's "firstScene" says which one a package uses.
#pragma once

#include "engine/scene/behaviour.h"

namespace brenix {

class Button;
class Slider;

// The studio's movie, then the engine's own splash screen.
class Splash : public Behaviour {
 private:
  void OnStart() override { StartRoutine(Play()); }
  Routine Play();
};

// Shows its scene for one frame.
class LogoScript : public Behaviour {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Handle<Slider> slider_;
  Handle<SceneObject> alert_;
  Handle<Button> confirmBtn_;
  int count_ = 0;
  bool isLoadScene_ = false;
};

// Goes on at once.
class StartView : public Behaviour {
 private:
  void OnCreate() override;
};

// Freezes the skeletons below it.
class InitStart : public Behaviour {
 private:
  void OnStart() override;
};

// A diagnostic for a scene without the launcher: loads the configuration and the tables, and logs a value of each.
class TestLoadConfig : public Behaviour {
 private:
  void OnUpdate() override;
  Routine Load();

  bool begun_ = false;
};

}  // namespace brenix
