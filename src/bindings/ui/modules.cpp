/*
 * Exposes the module, view and view-model layer to Lua, together with the properties that views
 * can listen to. Navigation calls made on a manager, module, view or view-model all end at the one
 * ModuleManager instance, through wrappers that kNavigate generates. Views and view-models also
 * forward view operations to the module they hold in Module, and those calls do nothing while it
 * is unset. BindModules covers the manager and modules; BindViews covers views, view-models and
 * BindableProperty.
 */
#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "content/audio/audio_manager.h"
#include "core/toolbox/engine_helper.h"
#include "ui/modules/module_manager.h"
#include "ui/views/view_base.h"
#include "widgets/list/item_slot.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {
namespace {

using Name = const std::string&;

// Modules, views and view-models all navigate as the manager does, the last two only while they have a module.
template <class T>
bool CanNavigate(const T& self) {
  // The requires test is settled at compile time, so a type without a Module member never compiles
  // the access and falls through to true. For a view or view-model the answer depends on whether
  // Module is set at the moment of the call.
  if constexpr (requires { self.Module; }) return static_cast<bool>(self.Module);
  return true;
}

// Turns a ModuleManager member function into a plain function that takes T& first. The outer
// lambda is called at once with Operation, only to deduce Args from its type. An operation taking
// (int, ActionDelegate), for instance, yields a function taking (T&, int, ActionDelegate).
// Operation must return void and must not be overloaded, or the deduction fails.
template <class T, auto Operation>
constexpr auto kNavigate = []<class... Args>(void (ModuleManager::*)(Args...)) {
  // The unary plus converts the lambda to a function pointer. That works because it captures
  // nothing: Operation is a template argument, not a variable.
  return +[](T& self, Args... args) {
    // The object only decides whether the call goes ahead; the work is done by the singleton.
    // Without a module the call is dropped silently, and a callback among the arguments is not run
    // from here.
    if (CanNavigate(self)) (ModuleManager::instance().*Operation)(args...);
  };
}(Operation);

// Adds the navigation methods to T. ReturnBack gets two forms: the full one, and a short one that
// takes just a callback and passes 1 as the first argument. The short form goes through the same
// wrapper, so it is subject to the same module check.
template <class T>
void BindNavigation(const LuaTable& library) {
  Extend<T>(library)
      .Method("ResetMainModule", kNavigate<T, &ModuleManager::ResetMainModule>)
      .Method("OpenModule", kNavigate<T, &ModuleManager::OpenModule>)
      .Method("ShowModule", kNavigate<T, &ModuleManager::ShowModule>)
      .Method("TransTo", kNavigate<T, &ModuleManager::TransTo>)
      .Method("ChangeModule", kNavigate<T, &ModuleManager::ChangeModule>)
      .Method("ReturnBack", kNavigate<T, &ModuleManager::ReturnBack>)
      .Method("ReturnBack",
              [](T& self, ActionDelegate done) { kNavigate<T, &ModuleManager::ReturnBack>(self, 1, done); });
  // View-models do not get ReturnToMainUI; the other types bound through here do.
  if constexpr (!std::same_as<T, ViewModelBase>) {
    Extend<T>(library).Method("ReturnToMainUI", kNavigate<T, &ModuleManager::ReturnToMainUI>);
  }
}

// What views and view-models pass on to their module.
template <class T>
void BindForwarders(const LuaTable& library) {
  // A type that gets the forwarders needs no BindNavigation call of its own.
  BindNavigation<T>(library);
  // Each forwarder tests Module when it is called, since the module may be set or cleared after
  // binding. The round method uses neither the object nor its module. Deactive passes true as the
  // module's second argument, so scripts have no say in it here. The template keyword before Field
  // is needed because the type of the chain depends on T.
  Extend<T>(library)
      .Method("OpenView",
              [](T& self, Name view, Name model, bool animated, bool hideOthers, Name parentView) {
                // With no module the script gets a null view, so callers must be ready for nil.
                return self.Module ? self.Module->OpenView(view, model, animated, hideOthers, parentView) : nullptr;
              })
      .Method("ShowView",
              [](T& self, Name view, bool animated, bool hideOthers, Name parentView) {
                if (self.Module) self.Module->ShowView(view, animated, hideOthers, parentView);
              })
      .Method("Active", [](T& self, Name view) { self.Module ? self.Module->Active(view) : void(); })
      .Method("Deactive", [](T& self, Name view) { self.Module ? self.Module->Deactive(view, true) : void(); })
      .Method("round", [](T&, float value) { return RoundToInt(value); })
      .template Field<&T::Module>("Module");
}

// Bound as HideView on view-models. Scripts give the callback before the animation flag, whereas
// the module's HideView takes the flag first, so the two are swapped on the way.
void HideViewForModel(ViewModelBase& model, Name viewName, ActionDelegate onHidedCbk, bool enableAnimation) {
  // Returns before anything happens, so onHidedCbk is not called when there is no module.
  if (!model.Module) return;
  // Must come before HideView, so that the module is told of the hide ahead of time. The method on
  // ModuleBase that scripts call as HideView is bound directly and does not add this step.
  model.Module->BeforeHideView(viewName);
  model.Module->HideView(viewName, enableAnimation, std::move(onHidedCbk));
}

// Names a ModuleBase member pointer by its signature. Casting to it selects one overload of
// BindViewAndModel, ShowView or HideView, whose bare addresses would be ambiguous.
template <class Signature>
using ModuleOperation = Signature ModuleBase::*;

}  // namespace

void BindModules(const LuaTable& library) {
  Enum<ModuleState>(library, "ModuleState");

  // Singleton has already added instance and Clear. CurrentModule is given a setter function,
  // while MainModule and Showing have only a getter.
  Singleton<ModuleManager>(library)
      .Method<&ModuleManager::isAvailable>("isAvailable")
      .Property<&ModuleManager::CurrentModule, &ModuleManager::SetCurrentModule>("CurrentModule")
      .Property<&ModuleManager::MainModule>("MainModule")
      .Property<&ModuleManager::Showing>("Showing")
      .Field<&ModuleManager::Parent>("Parent")
      .Field<&ModuleManager::SortingLayer>("SortingLayer")
      .Field<&ModuleManager::defaultClearClear>("defaultClearClear");
  BindNavigation<ModuleManager>(library);

  // BindViewAndModel, ShowView and HideView are each registered twice under one name, once for
  // names and once for objects. BindViewAndModel returns the view when given names and nothing
  // when given objects. freezeSkeleton accepts its flag and does nothing, so scripts that call it
  // still run.
  Class<ModuleBase, Behaviour>(library, "ModuleBase")
      .Method<&ModuleBase::Enter>("Enter")
      .Method<&ModuleBase::Exit>("Exit")
      .Method<&ModuleBase::DoEnable>("DoEnable")
      .Method<&ModuleBase::Disable>("Disable")
      .Method<&ModuleBase::DoHide>("DoHide")
      .Method<&ModuleBase::DoUnhide>("DoUnhide")
      .Method<&ModuleBase::PlayBGM>("PlayBGM")
      .Method<&ModuleBase::Update>("Update")
      .Method<&ModuleBase::AssetNames>("AssetNames")
      .Method<&ModuleBase::ResourceIds>("ResourceIds")
      .Method<&ModuleBase::PermanentAsset>("PermanentAsset")
      .Method<&ModuleBase::OnCacheFinished>("OnCacheFinished")
      .Method<&ModuleBase::OnCachePermanent>("OnCachePermanent")
      .Method("freezeSkeleton", [](ModuleBase&, bool) {})
      .Method<&ModuleBase::OpenView>("OpenView")
      .Method<&ModuleBase::CreateView>("CreateView")
      .Method<&ModuleBase::CreateModel>("CreateModel")
      .Method<ModuleOperation<ViewBase&(Name, Name)>(&ModuleBase::BindViewAndModel)>("BindViewAndModel")
      .Method<ModuleOperation<void(ViewModelBase&, ViewBase&)>(&ModuleBase::BindViewAndModel)>("BindViewAndModel")
      .Method<ModuleOperation<void(Name, bool, bool, Name)>(&ModuleBase::ShowView)>("ShowView")
      .Method<ModuleOperation<void(ViewBase&, bool, bool, Name)>(&ModuleBase::ShowView)>("ShowView")
      .Method<ModuleOperation<void(Name, bool, ActionDelegate)>(&ModuleBase::HideView)>("HideView")
      .Method<ModuleOperation<void(ViewBase&, bool, ActionDelegate)>(&ModuleBase::HideView)>("HideView")
      .Method<&ModuleBase::BeforeHideView>("BeforeHideView")
      .Method<&ModuleBase::Active>("Active")
      .Method<&ModuleBase::Deactive>("Deactive")
      .Method<&ModuleBase::CheckView>("CheckView")
      .Method<&ModuleBase::CheckActiveView>("CheckActiveView")
      .Method<&ModuleBase::hasOriginalView>("hasOriginalView")
      .Method<&ModuleBase::isAvaible>("isAvaible")
      .Method<&ModuleBase::HideAllShadow>("HideAllShadow")
      .Method<&ModuleBase::ShowShadowWhenReturnBack>("ShowShadowWhenReturnBack")
      .Method<&ModuleBase::BeoforeReturnBack>("BeoforeReturnBack")
      .Method<&ModuleBase::doBackAnimation>("doBackAnimation")
      .Property<&ModuleBase::ShowingShadowViewCount>("ShowingShadowViewCount")
      .Property<&ModuleBase::ModuleName>("ModuleName")
      .Property<&ModuleBase::Visible>("Visible")
      .Property<&ModuleBase::ForceClearModule>("ForceClearModule")
      .Field<&ModuleBase::OnAssetCacheFinished>("OnAssetCacheFinished")
      .Field<&ModuleBase::moduleState>("moduleState")
      .Field<&ModuleBase::IsOn>("IsOn")
      .Field<&ModuleBase::IsReturnBack>("IsReturnBack")
      .Field<&ModuleBase::bgm>("bgm")
      .Field<&ModuleBase::enableRender>("enableRender");
  // Only navigation is added: OpenView, ShowView, Active and Deactive are bound above as the
  // module's own methods, so no forwarders are needed.
  BindNavigation<ModuleBase>(library);
}

void BindViews(const LuaTable& library) {
  Enum<ViewState>(library, "ViewState");
  Enum<ShadowType>(library, "ShadowType");

  // The Lua names start with a capital, StartAnim and EndAnim, unlike the C++ fields.
  Class<ViewTweens>(library, "ViewTweens")
      .Constructor<>()
      .Field<&ViewTweens::startAnim>("StartAnim")
      .Field<&ViewTweens::endAnim>("EndAnim");

  // PlayBg, PlaySound and getRectTransform ignore the view they are called on. The ViewTweens
  // getter returns a copy, so setting StartAnim on the result leaves the view as it was until the
  // script assigns the whole value back.
  Class<ViewBase, Behaviour>(library, "ViewBase")
      .Method<&ViewBase::OnOpen>("OnOpen")
      .Method<&ViewBase::doBackAnimation>("doBackAnimation")
      .Method<&ViewBase::OnClose>("OnClose")
      .Method<&ViewBase::DoHide>("DoHide")
      .Method<&ViewBase::DoUnhide>("DoUnhide")
      .Method<&ViewBase::Active>("Active")
      .Method<&ViewBase::Deactive>("Deactive")
      .Method<&ViewBase::OnExit>("OnExit")
      .Method<&ViewBase::HideView>("HideView")
      .Method<&ViewBase::HideShadow>("HideShadow")
      .Method<&ViewBase::ReShowShadow>("ReShowShadow")
      .Method<&ViewBase::BeoforeReturnBack>("BeoforeReturnBack")
      .Method<&ViewBase::SendCommand>("SendCommand")
      .Method<&ViewBase::OnPropertyChanged>("OnPropertyChanged")
      .Method<&ViewBase::OnNotification>("OnNotification")
      .Method<&ViewBase::SetData>("SetData")
      .Method<&ViewBase::OnLinked>("OnLinked")
      .Method<&ViewBase::SetParamDataList>("SetParamDataList")
      .Method<&ViewBase::BindValueItemSlot>("BindValueItemSlot")
      .Method<&ViewBase::UnBindValueItemSlot>("UnBindValueItemSlot")
      .Method<&ViewBase::OnItemButtonClick>("OnItemButtonClick")
      .Method<&ViewBase::GuideCondition>("GuideCondition")
      .Method<&ViewBase::GuideAction>("GuideAction")
      .Method<&ViewBase::DoGuideEvent>("DoGuideEvent")
      .Method("PlayBg", [](ViewBase&, Name name) { PlayMusicUnlessPlaying(name); })
      .Method("PlaySound", [](ViewBase&, Name name) { AudioManager::instance().PlayUI(name); })
      .Method("getRectTransform", [](ViewBase&, Transform& transform) { return transform.AsLayoutRect(); })
      .Method("GetComponentAtPath",
              [](ViewBase& view, Name path, Name type) {
                // The lookup starts from the view's own transform, so paths are given relative to
                // the view.
                return EngineHelper::GetComponentAtPath(view.GetTransform(), path, type);
              })
      .Method("GetGameObjectAtPath",
              [](ViewBase& view, Name path) { return &EngineHelper::GetGameObjectAtPath(view.GetTransform(), path); })
      .Property<&ViewBase::viewState, &ViewBase::SetViewState>("viewState")
      .Property<&ViewBase::IsClosed>("IsClosed")
      .Property<&ViewBase::Visible>("Visible")
      .Property<&ViewBase::interactable, &ViewBase::SetInteractable>("interactable")
      .Property<&ViewBase::Shadow, &ViewBase::SetShadow>("Shadow")
      .Property<&ViewBase::BindingContext, &ViewBase::SetBindingContext>("BindingContext")
      .Property(
          "ViewTweens", [](ViewBase& view) { return view.viewTweens; },
          [](ViewBase& view, const ViewTweens& tweens) { view.viewTweens = tweens; })
      .Field<&ViewBase::Anim>("Anim")
      .Field<&ViewBase::MoveDistance>("MoveDistance")
      .Field<&ViewBase::ViewModelProperty>("ViewModelProperty");
  BindForwarders<ViewBase>(library);

  // Scripts obtain a view-model through Create, not a constructor. HideView is the free function
  // above, which takes the model as its first parameter and so can be bound as a method.
  Class<ViewModelBase>(library, "ViewModelBase")
      .Factory<&ViewModelBase::Create>()
      .Method<&ViewModelBase::addViewListener>("addViewListener")
      .Method<&ViewModelBase::removeViewListener>("removeViewListener")
      .Method<&ViewModelBase::HasEnableView>("HasEnableView")
      .Method<&ViewModelBase::SendNotification>("SendNotification")
      .Method<&ViewModelBase::ReceiveCommand>("ReceiveCommand")
      .Method<&ViewModelBase::InitProperties>("InitProperties")
      .Method<&ViewModelBase::DoEnable>("DoEnable")
      .Method<&ViewModelBase::Disable>("Disable")
      .Method<&ViewModelBase::DoUpdate>("DoUpdate")
      .Method<&ViewModelBase::OnExit>("OnExit")
      .Method<&HideViewForModel>("HideView")
      .Property<&ViewModelBase::ModelName>("ModelName");
  BindForwarders<ViewModelBase>(library);

  // Value reads through Get and writes through Set, so a plain assignment in Lua runs Set. A
  // property is constructed from one string.
  Class<BindableProperty>(library, "BindableProperty")
      .Constructor<std::string>()
      .Method<&BindableProperty::Reset>("Reset")
      .Method<&BindableProperty::Sync>("Sync")
      .Method<&BindableProperty::GetInt>("GetInt")
      .Method<&BindableProperty::GetLong>("GetLong")
      .Method<&BindableProperty::GetFloat>("GetFloat")
      .Method<&BindableProperty::GetString>("GetString")
      .Method<&BindableProperty::AddListener>("AddListener")
      .Method<&BindableProperty::RemoveListener>("RemoveListener")
      .Method<&BindableProperty::ToString>("ToString")
      .Property<&BindableProperty::Get, &BindableProperty::Set>("Value")
      .Property<&BindableProperty::ValueType>("ValueType");
}

}  // namespace brenix
