// One window of a module, on the root of its template's clone. It runs the script of its name, opens and closes, owns
// the mask behind it, and turns what its controls report into hooks named after them: a click on "Buy" calls
// "OnBuyClick".
#pragma once

#include <memory>
#include <string>

#include "core/view_animation.h"
#include "ui/binding/bindable_property.h"
#include "ui/binding/view_model_base.h"
#include "ui/support.h"
#include "ui/views/view_tweens.h"
#include "widgets/list/item_grid_view.h"

namespace brenix {

class CanvasGroup;
class ToggleGroupBrenix;

enum class ViewState { Closed, Opening, Opened, Closing, Hided };
// No mask, one that only takes the pointer, and a dark one.
enum class ShadowType { None, Collider, Shadow };

class ViewBase : public Behaviour, public ModuleMember, public IView, public ItemGridView {
 public:
  // State.
  ViewState viewState() const { return viewState_; }
  void SetViewState(ViewState state);
  bool IsClosed() const { return viewState_ == ViewState::Closed; }
  // Also while its module is hidden.
  bool Visible() const { return viewState_ == ViewState::Opened; }
  bool interactable() const;
  void SetInteractable(bool interactable);

  // Stages, which its module takes it through.
  void OnOpen(bool enableAnimation);
  // Plays the close animation. What follows is up to `onFinished`.
  void doBackAnimation(ActionDelegate onFinished);
  void OnClose();
  virtual void DoHide();
  virtual void DoUnhide();
  void Active();
  void Deactive();
  void BeoforeReturnBack();
  void OnExit();

  // Other views of its module. Only an open view can hide one.
  using ModuleMember::Active;
  using ModuleMember::Deactive;
  void HideView(const std::string& viewName, bool enableAnimation);

  // The mask.
  ShadowType Shadow() const { return shadowType_; }
  void SetShadow(ShadowType type);
  void HideShadow();
  void ReShowShadow();

  // The view-model. It can be replaced but not taken away.
  std::shared_ptr<ViewModelBase> BindingContext() const;
  void SetBindingContext(const std::shared_ptr<ViewModelBase>& model);
  void SendCommand(const std::string& command, const ValueList& paramObject);
  void OnPropertyChanged(const std::string& propertyName, const Value& oldValue, const Value& newValue) override;
  void OnNotification(const std::string& notification, const ValueList& param) override;

  // Grids.
  void BindValueItemSlot(ItemSlot& slot, const Value& val) override;
  void UnBindValueItemSlot(ItemSlot& slot) override;
  void OnItemButtonClick(SceneObject& sender, ItemSlot& slot, UIItemGrid& grid) override;

  // The tutorial's. The last one works a control as the player would; for an input field it reports false at once, and
  // true when the edit ends. It fails when there is no such control.
  bool GuideCondition(const std::string& funcName);
  void GuideAction(const std::string& actionName);
  void DoGuideEvent(const std::string& listName, int listIndex, const std::string& button,
                    ActionBoolDelegate endAction);

  // These call the hooks of the same names.
  void SetData(const Value& data);
  void OnLinked(const Value& data);
  virtual void SetParamDataList(const ValueList& dataList);

  // Conveniences for its script.
  void PlayBg(const std::string& name);
  void PlaySound(const std::string& soundFullName);
  Component* GetComponentAtPath(const std::string& childPath, const std::string& componentType) const;
  SceneObject& GetGameObjectAtPath(const std::string& childPath) const;

  void Fields(FieldList& fields) override;

  ViewAnimantion anim = ViewAnimantion::Common;
  // How far the sliding kinds start from the view's place; 0 is their own distance.
  int moveDistance = 0;
  // The custom kind.
  ViewTweens viewTweens;
  const std::shared_ptr<BindableProperty> ViewModelProperty = std::make_shared<BindableProperty>("ViewModelBase");

 protected:
  void OnCreate() override;
  void OnEnable() override { AttachEventListener(); }
  void OnDisable() override { DetachEventListener(); }
  void OnDestroy() override;

  virtual void OnAnimationFinished();
  // Whether the view keeps its own anchors instead of being stretched over its canvas.
  virtual bool IsSetAnchor();
  // Gives every layout group a grid.
  virtual void AddBaseScript();
  virtual void AttachEventListener();

  // Only a view of the current module passes these on.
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

  virtual void bindValueChanged(BindableProperty* property, const Value& oldViewModelObj, const Value& newViewModelObj);
  virtual void OnBindingContextChanged(const Value& oldViewModelObj, const Value& newViewModelObj);

 private:
  void OnUpdate() override { update_.Run(scriptEnv_); }
  CanvasGroup& Group() const;
  void SetCanvasGroupAndShadow(bool visible);
  void OnShadowClick();

  Routine PlayOpening();
  void PlayCustomOpening();
  void FinishOpening();
  void StopOpening();

  void DetachEventListener();
  void DoOnItemButtonClick(const std::string& senderName, ItemSlot* slot, const std::string& gridName);
  template <class... Args>
  void ReportControl(const std::string& controlName, std::string_view suffix, const Args&... args);

  ScriptEnvironment scriptEnv_;
  UpdateHook update_;
  ViewState viewState_ = ViewState::Closed;
  ShadowType shadowType_ = ShadowType::None;
  Handle<SceneObject> shadow_;
  RoutineHandle openRoutine_;
  TweenPtr opening_;
};

}  // namespace brenix
