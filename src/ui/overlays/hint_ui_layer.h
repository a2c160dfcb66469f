// The canvas of the light overlays, and the toasts on it. Hints pile up; a warning or an error replaces the last one.
#pragma once

#include <cstdint>
#include <string>

#include "core/script_environment.h"
#include "core/singleton.h"
#include "engine/ui/canvas.h"
#include "ui/views/view_tweens.h"

namespace brenix {

class StyledText;

struct HintType {
  static constexpr int HintType_Hint = 0;
  static constexpr int HintType_Warning = 1;
  static constexpr int HintType_Error = 2;
};

// A toast. It destroys itself when its template's end tween completes.
class HintBox : public Behaviour {
 public:
  void ShowHintBox(const std::string& content, int hintType);
  // "ItemSlot.lua" fills the item's picture.
  void ShowReward(int type, int itemId, int64_t count);

  void Fields(FieldList& fields) override;

  ViewTweens viewTweens;

 private:
  void OnCreate() override;
  void OnDestroy() override { scriptEnv_ = {}; }

  Handle<SceneObject> hintObj_;
  Handle<SceneObject> rewardObj_;
  Handle<StyledText> hintContentTxt_;
  Handle<StyledText> rewardCountTxt_;
  Handle<SceneObject> rewardItemObj_;
  ScriptEnvironment scriptEnv_;
};

class HintUILayer : public SingletonBehaviour<HintUILayer> {
 public:
  // Reaching the layer to call this is what creates it.
  void init() {}
  Canvas& Root();

  // Both need the template "HintBox", which the scripts cache.
  void ShowHintBox(const std::string& text, int hintType);
  void ShowRewardBox(int type, int itemId, int64_t count);

  // Destroys the canvas and all that is on it.
  void Clear() override;

 private:
  void AfterAwake() override { Root(); }
  HintBox* CreateBox();

  Handle<Canvas> root_;
  // A relaunch takes the canvas off this object before it clears the layer.
  Handle<SceneObject> rootObject_;
  Handle<HintBox> warnBox_;
};

}  // namespace brenix
