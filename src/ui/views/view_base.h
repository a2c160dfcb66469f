// One window or panel of a module, on the root of its template's clone and driven by the Lua file of its name. It shows
// and hides itself through a canvas group, and turns its controls' events into hooks named after them. An error in a
// hook of its life or of a control is logged.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/script_environment.h"
#include "engine/scene/behaviour.h"
#include "ui/views/bindable_property.h"
#include "ui/views/view_animations.h"
#include "ui/views/view_model_base.h"
#include "widgets/list/item_grid_view.h"

namespace brenix {

class CanvasGroup;
class ToggleGroupBrenix;

enum class ViewState { Closed, Opening, Opened, Closing, Hided };
// What lies behind a view: a blocker of clicks, or a dark shadow.
enum class ShadowType { None, Collider, Shadow };

// Looped, with a fade from the music that is playing.
void PlayMusicUnlessPlaying(const std::string& name);

class ViewBase : public Behaviour, public IView, public ItemGridView {
 public:
  void OnOpen(bool enableAnimation);
  void doBackAnimation(ActionDelegate onFinished);
  void OnClose();
  // With its module; the state stays.
  virtual void DoHide();
  virtual void DoUnhide();
  // For another view of its module.
  void Active();
  void Deactive();
  void BeoforeReturnBack() { scriptEnv_.CallLogged("BeoforeReturnBack"); }
  void OnExit();
  // Hides a view of its module, but only while this one is open.
  void HideView(const std::string& viewName, bool enableAnimation);

  ViewState viewState() const { return viewState_; }
  void SetViewState(ViewState state);
  bool IsClosed() const { return viewState_ == ViewState::Closed; }
  bool Visible() const { return viewState_ == ViewState::Opened; }
  bool interactable();
  void SetInteractable(bool interactable);

  ShadowType Shadow() const { return shadowType_; }
  // Fails unless the mask's template, "ShadowView" or "ConsiderView", is cached.
  void SetShadow(ShadowType type);
  void HideShadow();
  void ReShowShadow();

  std::shared_ptr<ViewModelBase> BindingContext() const;
  void SetBindingContext(ViewModelBase* model);
  void SendCommand(const std::string& command, const Parameters& paramObject);
  void OnPropertyChanged(const std::string& propertyName, const Value& oldValue, const Value& newValue) override;
  void OnNotification(const std::string& notification, const Parameters& param) override;

  void SetData(const Value& data) { scriptEnv_.Call("SetData", data); }
  void OnLinked(const Value& data) { scriptEnv_.Call("OnLinked", data); }
  virtual void SetParamDataList(const Parameters& dataList) { scriptEnv_.Call("SetParamDataList", dataList); }

  // Its controls, in view_base_controls.cpp.
  void BindValueItemSlot(ItemSlot& slot, const Value& val) override;
  void UnBindValueItemSlot(ItemSlot& slot) override;
  void OnItemButtonClick(SceneObject& sender, ItemSlot& slot, UIItemGrid& grid) override;

  // For the tutorial: asks and calls functions of the script, and works a control as the player would. A text field
  // answers false at once, and true when the editing ends.
  bool GuideCondition(const std::string& funcName);
  void GuideAction(const std::string& actionName) { scriptEnv_.Call(actionName); }
  void DoGuideEvent(const std::string& listName, int listIndex, const std::string& button,
                    ActionBoolDelegate endAction);

  void Fields(FieldList& fields) override;

  Handle<ModuleBase> Module;
  ViewAnimantion Anim = ViewAnimantion::Common;
  int MoveDistance = 0;
  ViewTweens viewTweens;
  const std::shared_ptr<BindableProperty> ViewModelProperty = std::make_shared<BindableProperty>("ViewModelBase");

 protected:
  void OnCreate() override;
  void OnEnable() override { AttachEventListener(); }
  void OnDisable() override { WireControls(false); }
  void OnDestroy() override;

  virtual void OnAnimationFinished();
  virtual bool IsSetAnchor() { return scriptEnv_.CallLogged<bool>("IsSetAnchor"); }
  virtual void bindValueChanged(BindableProperty* property, const Value& oldViewModelObj, const Value& newViewModelObj);
  virtual void OnBindingContextChanged(const Value& oldViewModelObj, const Value& newViewModelObj);

  virtual void AddBaseScript();
  virtual void AttachEventListener() { WireControls(true); }
  virtual void DoOnClick(SceneObject* sender);
  virtual void DoOnPress(SceneObject* sender, bool isPressed);
  virtual void DoTogClick(SceneObject* sender);
  virtual void DoTogChange(bool isOn, int index, ToggleGroupBrenix* toggleGroup);
  virtual void DoOnProgressChanged(SceneObject* sender, float progress);
  virtual void DoOnInputChanged(SceneObject* sender, const std::string& progress);
  virtual void DoOnBeginDrag(SceneObject* sender);
  virtual void DoOnDrag(SceneObject* sender);
  virtual void DoOnEndDrag(SceneObject* sender);
  virtual void DoOnDrop(SceneObject* sender);

 private:
  void OnUpdate() override { update_(scriptEnv_); }

  CanvasGroup& Group();
  void SetCanvasGroupAndShadow(bool visible);
  void OnShadowClick();
  Routine PlayOpenAnimation();
  void EndAnimation();

  void WireControls(bool attach);
  void DoOnItemButtonClick(const std::string& senderName, ItemSlot* slot, const EngineObject& grid);
  template <class... Args>
  void CallControlHook(const EngineObject* control, const std::string& suffix, const Args&... args);

  ScriptEnvironment scriptEnv_;
  UpdateHook update_;
  ViewState viewState_ = ViewState::Closed;
  ShadowType shadowType_ = ShadowType::None;
  Handle<SceneObject> shadow_;
  Handle<CanvasGroup> canvasGroup_;
  RoutineHandle opening_;
  SequencePtr animation_;
  struct Placement {
    Vec3 position;
    Vec3 scale;
  };
  Placement PlacementNow() { return {GetTransform().LocalPosition(), GetTransform().LocalScale()}; }
  void PutBack(const Placement& from, const Placement& left);
  // Where its last closing took it from, and left it. Only an opening with the same kind of animation would undo that,
  // and a view that keeps its own anchors would drift further away with each.
  std::optional<std::pair<Placement, Placement>> closedAway_;
};

}  // namespace brenix
