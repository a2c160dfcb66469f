// The canvas of toasts, notices and the currency banner, and the toasts themselves. Scripts cache their template,
// "HintBox", whose own tweens play each one and end it.
#pragma once

#include <string>

#include "core/script_environment.h"
#include "core/singleton.h"
#include "ui/views/view_animations.h"

namespace brenix {

class Canvas;

struct HintType {
  enum Id : int { HintType_Hint, HintType_Warning, HintType_Error };
};

class HintBox : public Behaviour {
 public:
  void ShowHintBox(const std::string& content, int hintType);
  // "BindItemValue" of "ItemSlot.lua" fills in the item.
  void ShowReward(int type, int itemId, int64_t count);
  void Fields(FieldList& fields) override;

  ViewTweens viewTweens;

 private:
  void OnCreate() override;
  void OnDestroy() override { scriptEnv_ = {}; }
  void ShowPart(bool isReward);

  ScriptEnvironment scriptEnv_;
};

class HintUILayer : public SingletonBehaviour<HintUILayer> {
 public:
  // Reaching the singleton to call this is what creates it.
  void init() {}
  void Clear() override;
  Canvas& Root();

  // Hints pile up, while a warning or an error replaces the last one.
  void ShowHintBox(const std::string& text, int hintType);
  void ShowRewardBox(int type, int itemId, int64_t count);

 private:
  void AfterAwake() override { Root(); }
  HintBox& CreateToast();

  Handle<Canvas> root_;
  // The canvas's object, which a relaunch has stripped of its canvas by the time that it clears this.
  Handle<SceneObject> rootObject_;
  Handle<HintBox> warnBox_;
};

}  // namespace brenix
