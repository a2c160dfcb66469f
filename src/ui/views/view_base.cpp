/*
 * Takes a view through its life. OnOpen() shows it without input, runs the script's hook and plays
 * the opening, whose end in OnAnimationFinished() sets the state to Opened and gives input;
 * doBackAnimation() plays the closing and reports to its caller. Being visible means alpha, input
 * and raycasts on the canvas group, with the mask's blocker switched alongside. A script hook or a
 * completion callback may end the view, so IsAlive() is asked again where work goes on after one.
 * The binding half keeps the view registered with the model that ViewModelProperty holds.
 */
#include "ui/views/view_base.h"

#include "content/audio/audio_manager.h"
#include "core/upcalls.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "ui/engine_helper_ui.h"
#include "widgets/empty4_raycast.h"

namespace brenix {
namespace {

const RegisterComponent<ViewBase> kRegistered;

constexpr float kMusicFadeSeconds = 2;

bool Pops(ViewAnimantion kind) { return kind == ViewAnimantion::Common || kind == ViewAnimantion::FastCommon; }

}  // namespace

void PlayMusicUnlessPlaying(const std::string& name) {
  AudioManager& audio = AudioManager::instance();
  // A view that asks for the track already playing leaves it running, without a restart or a new
  // fade.
  if (name != audio.CurBGMusic()) audio.PlayBg(name, true, kMusicFadeSeconds, 1);
}

void ViewBase::OnOpen(bool enableAnimation) {
  // Completing a closing calls whoever waited for it, and that may end this view, hence the test
  // below.
  EndAnimation();
  if (!IsAlive()) return;
  SetCanvasGroupAndShadow(true);
  // Has to follow the line above, which switches input on together with the alpha.
  SetInteractable(false);
  // Must come before the animation, which takes the present position for home. A LeftRight view at
  // x 0 closes to -320; without this it would next slide from -640 to -320 and stay away.
  if (const auto closed = std::exchange(closedAway_, std::nullopt)) PutBack(closed->first, closed->second);
  if (!IsSetAnchor()) EngineHelper::SetAdaption(Owner());
  scriptEnv_.CallLogged("OnOpen");
  if (!IsAlive()) return;
  if (enableAnimation && Anim != ViewAnimantion::None) {
    opening_ = StartRoutine(PlayOpenAnimation());
  } else {
    OnAnimationFinished();
  }
}

void ViewBase::doBackAnimation(ActionDelegate onFinished) {
  EndAnimation();
  // The caller waits for the callback, so it is told even when the view is gone.
  if (!IsAlive()) return onFinished();
  viewState_ = ViewState::Closing;
  SetInteractable(false);
  const bool takesInputAgain = Anim != ViewAnimantion::None && Anim != ViewAnimantion::Common;
  // The placement is captured here, before the closing moves the view. The handle lets the
  // callback run to its end even if the view is destroyed during the animation.
  const ActionDelegate finish = [view = Handle(this), from = PlacementNow(), takesInputAgain, onFinished] {
    if (view) {
      view->animation_ = nullptr;
      view->closedAway_.emplace(from, view->PlacementNow());
      if (takesInputAgain) view->SetInteractable(true);
    }
    onFinished();
  };
  animation_ = PlayClosing(Anim, Group(), MoveDistance);
  // A kind without a sequence, such as None or Custom, finishes within this call.
  if (!animation_) return finish();
  animation_->OnComplete(finish);
}

void ViewBase::OnClose() {
  // Only an opening is called off. A closing that still runs keeps its callback.
  if (viewState_ == ViewState::Opening) EndAnimation();
  scriptEnv_.CallLogged("OnClose");
  SetViewState(ViewState::Closed);
}

void ViewBase::DoHide() {
  scriptEnv_.CallLogged("OnDoHide");
  // The state is left as it was, unlike in Deactive(), so DoUnhide() only has to restore the
  // canvas group.
  SetCanvasGroupAndShadow(false);
}

void ViewBase::DoUnhide() {
  scriptEnv_.CallLogged("OnDoUnhide");
  SetCanvasGroupAndShadow(true);
}

void ViewBase::Active() {
  SetViewState(ViewState::Opened);
  scriptEnv_.CallLogged("Active");
}

void ViewBase::Deactive() {
  SetCanvasGroupAndShadow(false);
  viewState_ = ViewState::Hided;
  scriptEnv_.CallLogged("Deactive");
}

void ViewBase::OnExit() {
  if (auto* model = ViewModelProperty->GetValue<ViewModelBase>()) model->removeViewListener(this);
  ViewModelProperty->RemoveListener(Bind<&ViewBase::bindValueChanged>(this));
  scriptEnv_.CallLogged("DoExit");
  // Last, so that the script's "DoExit" still finds its module.
  Module = nullptr;
}

void ViewBase::HideView(const std::string& viewName, bool enableAnimation) {
  if (!Module || !Visible()) return;
  Module->BeforeHideView(viewName);
  Module->HideView(viewName, enableAnimation, nullptr);
}

void ViewBase::SetViewState(ViewState state) {
  viewState_ = state;
  // A state that is neither visible nor closed leaves alpha and input as they are.
  if (Visible() || IsClosed()) SetCanvasGroupAndShadow(Visible());
}

bool ViewBase::interactable() { return Group().Interactable(); }

void ViewBase::SetInteractable(bool interactable) { Group().SetInteractable(interactable); }

void ViewBase::SetShadow(ShadowType type) {
  if (type == shadowType_) return;
  // Made before anything is changed, so if the template is missing, the old mask and type stay.
  SceneObject& mask =
      RequireStretched(type == ShadowType::Shadow ? "ShadowView" : "ConsiderView", true, GetTransform().Parent());
  shadowType_ = type;
  if (shadow_) shadow_->DestroyAtFrameEnd();
  shadow_ = mask;
  // The first sibling lies at the back, so the mask is behind the view.
  mask.GetTransform().SetAsFirstSibling();
  if (auto* button = mask.GetComponentInChildren<Button>(true)) button->onClick = Bind<&ViewBase::OnShadowClick>(this);
}

void ViewBase::HideShadow() {
  if (shadow_) shadow_->SetActive(false);
}

void ViewBase::ReShowShadow() {
  if (shadow_) shadow_->SetActive(true);
}

std::shared_ptr<ViewModelBase> ViewBase::BindingContext() const {
  auto* model = ViewModelProperty->GetValue<ViewModelBase>();
  // An empty property is normal and stays quiet; only a value that is no view model is logged.
  if (!model && !ViewModelProperty->Get().IsNothing()) Log::Error("设值错误，ViewModelProperty容器内不是ViewModel");
  return model ? ShareOf(*model) : nullptr;
}

void ViewBase::SetBindingContext(ViewModelBase* model) {
  if (ViewModelProperty->Get() == Value(model)) return;
  if (!model) return Log::Error("BindContext不允许为空!");
  // Before Set(), so that this very change reaches bindValueChanged() and the view is registered
  // with the model when InitProperties() runs. Adding it again for a later model does nothing, as
  // duplicates are dropped.
  ViewModelProperty->AddListener(Bind<&ViewBase::bindValueChanged>(this));
  ViewModelProperty->Set(model);
  model->InitProperties();
}

void ViewBase::SendCommand(const std::string& command, const Parameters& paramObject) {
  if (const auto model = BindingContext()) model->ReceiveCommand(command, paramObject);
}

void ViewBase::OnPropertyChanged(const std::string& propertyName, const Value& oldValue, const Value& newValue) {
  // A property named "Gold" calls "OnChanged_Gold". This is Call and not CallLogged, so a script
  // error is not caught here.
  scriptEnv_.Call("OnChanged_" + propertyName, oldValue, newValue);
}

void ViewBase::OnNotification(const std::string& notification, const Parameters& param) {
  scriptEnv_.Call("OnNotification_" + notification, param);
}

void ViewBase::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("anim", Anim);
  fields("moveDistance", MoveDistance);
  fields("viewTweens", viewTweens);
}

void ViewBase::OnCreate() {
  AddBaseScript();
  scriptEnv_ = ScriptEnvironment(*this);
  scriptEnv_.RunFileOf(Name());
}

void ViewBase::OnDestroy() {
  update_ = {};
  scriptEnv_ = {};
}

void ViewBase::OnAnimationFinished() {
  animation_ = nullptr;
  SetViewState(ViewState::Opened);
  // Its module was hidden meanwhile, and passed it over because it was not open yet.
  const bool isCovered = Module && Module->moduleState == ModuleState::Hided;
  // The covering was read before this hook, which may itself change or end the module.
  scriptEnv_.CallLogged("OnAnimationFinished");
  if (!IsAlive()) return;
  // Asked again, because the hook may have closed the view, and then input must stay off.
  if (Visible()) isCovered ? DoHide() : SetInteractable(true);
  Upcalls::Current().viewsChanged();
}

void ViewBase::bindValueChanged(BindableProperty*, const Value& oldViewModelObj, const Value& newViewModelObj) {
  // Moves the registration first, so the script's hook runs with the view already listening to the
  // new model.
  OnBindingContextChanged(oldViewModelObj, newViewModelObj);
  scriptEnv_.CallLogged("OnBindValue", newViewModelObj);
}

void ViewBase::OnBindingContextChanged(const Value& oldViewModelObj, const Value& newViewModelObj) {
  if (auto* oldModel = oldViewModelObj.AsObject<ViewModelBase>()) oldModel->removeViewListener(this);
  if (auto* newModel = newViewModelObj.AsObject<ViewModelBase>()) newModel->addViewListener(*this);
}

// What has moved the view since, such as its script, stands.
void ViewBase::PutBack(const Placement& from, const Placement& left) {
  Transform& transform = GetTransform();
  // Position and scale are judged separately, so a script that only rescaled the closed view still
  // gets its position back.
  if (transform.LocalPosition() == left.position) transform.SetLocalPosition(from.position);
  if (transform.LocalScale() == left.scale) transform.SetLocalScale(from.scale);
}

CanvasGroup& ViewBase::Group() {
  // Added on first use, so even asking interactable() may give the object a canvas group.
  if (!canvasGroup_) canvasGroup_ = Owner().GetOrAddComponent<CanvasGroup>();
  return *canvasGroup_;
}

void ViewBase::SetCanvasGroupAndShadow(bool visible) {
  // The hook before this may have ended the module.
  if (!IsAlive()) return;
  Group().SetAlpha(visible ? 1 : 0);
  Group().SetInteractable(visible);
  Group().SetBlocksRaycasts(visible);
  // The mask is a sibling of the view, so the view's canvas group does not govern it and its
  // blocker needs switching too.
  if (auto* blocker = shadow_ ? shadow_->GetComponentInChildren<Empty4Raycast>(true) : nullptr) {
    blocker->SetRaycastTarget(visible);
  }
}

void ViewBase::OnShadowClick() {
  // Input is off while the view opens or closes, so clicks on the mask are ignored then.
  if (!interactable()) return;
  // A script with this hook takes over completely; the view is not hidden as well.
  if (scriptEnv_.HasHook("OnMaskClick")) return scriptEnv_.CallLogged("OnMaskClick");
  if (Module) HideView(Module->NameOf(this), true);
}

Routine ViewBase::PlayOpenAnimation() {
  viewState_ = ViewState::Opening;
  // A pop starts only after the wait below, and the view would show at full size for that frame.
  if (Pops(Anim)) Group().SetAlpha(0);
  co_await NextFrame();

  const ActionDelegate finish = Bind<&ViewBase::OnAnimationFinished>(this);
  // With either tween missing, Custom falls through to PlayOpening(), which has no sequence for
  // it, and the view counts as open at once.
  if (Anim == ViewAnimantion::Custom && viewTweens.startAnim && viewTweens.endAnim) {
    // EndAnimation() takes this listener off, and OnOpen() begins with that call, so reopening
    // does not add a second one.
    viewTweens.endAnim->onComplete.AddListener(finish);
    co_return viewTweens.startAnim->Restart();
  }
  animation_ = PlayOpening(Anim, Group(), MoveDistance);
  if (!animation_) co_return finish();
  animation_->OnComplete(finish);
  if (Anim == ViewAnimantion::Common) animation_->OnStart(WhileAlive(this, [this] { Owner().SetActive(true); }));
}

// Two animations must not race to set the state. An opening is called off where it would have ended, and a closing
// is completed, since somebody waits for it.
void ViewBase::EndAnimation() {
  // The routine may still be waiting for its next frame, and would start an animation after this
  // call.
  StopRoutine(opening_);
  const bool isOpening = viewState_ == ViewState::Opening;
  if (isOpening && viewTweens.startAnim) viewTweens.startAnim->Stop();
  if (viewTweens.endAnim) viewTweens.endAnim->onComplete.RemoveListener(Bind<&ViewBase::OnAnimationFinished>(this));
  // Taken out of the member first, so that a callback which comes back here finds nothing left to
  // end.
  if (const SequencePtr running = std::exchange(animation_, nullptr)) {
    // Without its callback, completing an opening only moves the view to its final place and does
    // not report it as Opened.
    if (isOpening) running->OnComplete(nullptr);
    running->Complete();
  }
}

}  // namespace brenix
