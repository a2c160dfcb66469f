// A module's views and view-models.
#include <algorithm>

#include "content/cache/object_cache.h"
#include "core/upcalls.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "ui/engine_helper_ui.h"
#include "ui/modules/module_base.h"
#include "ui/modules/module_manager.h"
#include "ui/views/view_base.h"
#include "ui/views/view_model_base.h"

namespace brenix {
namespace {

// A view sits under a host of its own, which carries the canvas and the full view name. ShowView
// orders the hosts among the module's children and looks parentView up there by name.
SceneObject& CreateHost(const std::string& viewName, Transform& parent) {
  SceneObject& host = SceneObject::Create(viewName, &parent);
  EngineHelper::SetAdaption(host);
  Canvas& canvas = EngineHelper::AddCanvas(host);
  canvas.SetRenderMode(RenderMode::Camera);
  canvas.SetCamera(&Camera::Main());
  canvas.SetSortingLayer(SortingLayer::UILayer);
  return host;
}

}  // namespace

// The model name matters only when the view has to be made: a view that exists keeps the binding
// it has.
ViewBase* ModuleBase::OpenView(const std::string& viewName, const std::string& modelName, bool enableAnimation,
                               bool hideSameModuleView, const std::string& parentView) {
  ViewBase* view = CheckView(viewName);
  if (!view) view = &BindViewAndModel(viewName, modelName);
  ShowView(*view, enableAnimation, hideSameModuleView, parentView);
  return view;
}

ViewBase& ModuleBase::CreateView(const std::string& viewName) {
  if (CheckView(viewName)) Fail("{} has a view \"{}\" already", Name(), viewName);
  // For "Store.ShopView" the template is "ShopView", while the host and the entry in views_ keep
  // the full name.
  const std::string templateName(AfterLast(viewName, '.'));
  ObjectCache& cache = ObjectCache::instance();
  SceneObject* clone = cache.IsCached(templateName) ? cache.CreateObject(templateName, false) : nullptr;
  // The host is created only after this check, so that a failure leaves no empty host behind.
  if (!clone) Fail("the template \"{}\" is not cached", templateName);
  clone->GetLayoutRect().SetParent(&CreateHost(viewName, GetTransform()).GetTransform(), false);
  auto& view = clone->GetOrAddComponent<ViewBase>();
  view.Module = this;
  // Entries outlive their views, and those whose view is gone are dropped here before a new one is
  // added.
  std::erase_if(views_, [](const RegisteredView& entry) { return !entry.view; });
  views_.push_back({viewName, view});
  return view;
}

std::shared_ptr<ViewModelBase> ModuleBase::CreateModel(const std::string& modelName) {
  // A name that has a model already gets that one, so several views can share it. Unlike view
  // names, model names must match in letter case.
  const auto found = std::ranges::find(modelList_, modelName, &ViewModelBase::ModelName);
  if (found != modelList_.end()) return *found;
  auto model = ViewModelBase::Create(modelName);
  model->Module = this;
  return modelList_.emplace_back(std::move(model));
}

ViewBase& ModuleBase::BindViewAndModel(const std::string& viewName, const std::string& modelName) {
  ViewBase& view = CreateView(viewName);
  BindViewAndModel(*CreateModel(modelName), view);
  return view;
}

void ModuleBase::BindViewAndModel(ViewModelBase& model, ViewBase& view) {
  view.SetBindingContext(&model);
  model.addViewListener(view);
}

void ModuleBase::ShowView(const std::string& viewName, bool enableAnimation, bool hideSameModuleView,
                          const std::string& parentView) {
  ViewBase* view = CheckView(viewName);
  view ? ShowView(*view, enableAnimation, hideSameModuleView, parentView) : Log::Info("{} not exist!", viewName);
}

void ModuleBase::ShowView(ViewBase& view, bool enableAnimation, bool hideSameModuleView,
                          const std::string& parentView) {
  Transform* host = view.GetTransform().Parent();
  if (view.IsClosed()) {
    if (host) host->Owner().SetActive(true);
    view.Owner().SetActive(true);
  }
  // Activating the objects may run code that destroys the view, and nothing below may touch it
  // then.
  if (!view.IsAlive()) return;

  if (view.Shadow() == ShadowType::Shadow) {
    // With shadows listed as [A, B], showing A again hides B's shadow, moves A to the end to give
    // [B, A], and shows A's.
    if (!hasShowViewList_.empty() && hasShowViewList_.back()) hasShowViewList_.back()->HideShadow();
    // Once only, or hiding it would bring its own shadow back.
    std::erase(hasShowViewList_, &view);
    hasShowViewList_.emplace_back(view);
    view.ReShowShadow();
  }
  if (hideSameModuleView) {
    std::vector<std::string> hideNames;
    // Only views visible now are deactivated and noted, so HideView does not bring up one that was
    // hidden before. The copy keeps the loop valid if Deactive leads to a change in views_.
    for (const RegisteredView& other : std::vector(views_)) {
      if (!other.view || !other.view->Visible() || other.view->Name() == view.Name()) continue;
      Deactive(other.name, false);
      hideNames.push_back(other.name);
    }
    withHides_[view.Name()] = std::move(hideNames);
  }
  if (const Transform* below = parentView.empty() || !host ? nullptr : GetTransform().Find(parentView)) {
    // Moving a host that comes before parentView shifts parentView down by one. With the host at 1
    // and parentView at 4, index 4 is just above parentView's new 3; with the host at 5 and
    // parentView at 2, the result is 3.
    host->SetSiblingIndex(below->SiblingIndex() + (host->SiblingIndex() > below->SiblingIndex() ? 1 : 0));
  }
  view.OnOpen(enableAnimation);
}

void ModuleBase::HideView(const std::string& viewName, bool enableAnimation, ActionDelegate onHided) {
  if (ViewBase* view = CheckView(viewName)) HideView(*view, enableAnimation, std::move(onHided));
}

void ModuleBase::HideView(ViewBase& view, bool enableAnimation, ActionDelegate onHided) {
  // When the module returns instead, onHided is not run and withHides_ stays untouched.
  if (!hasOriginalView(&view)) return ModuleManager::instance().ReturnBack(1, nullptr);
  // Extracting removes the record, so a later HideView does not activate the same views again.
  // Active ignores names whose view has gone.
  if (const auto hidden = withHides_.extract(view.Name())) {
    for (const std::string& name : hidden.mapped()) Active(name);
  }
  // The close animation may outlast the view, hence WhileAlive. RunLogged keeps an error in
  // onHided from holding back viewsChanged.
  const ActionDelegate close = WhileAlive(&view, [&view, onHided] {
    view.OnClose();
    RunLogged(onHided);
    Upcalls::Current().viewsChanged();
  });
  enableAnimation ? view.doBackAnimation(close) : close();
}

// With [A, B] listed, hiding B leaves [A], and A's shadow then comes back through
// ShowShadowWhenReturnBack.
void ModuleBase::BeforeHideView(const std::string& viewName) {
  ViewBase* view = CheckView(viewName);
  if (view && view->Shadow() == ShadowType::Shadow) {
    view->HideShadow();
    std::erase(hasShowViewList_, view);
  }
  ShowShadowWhenReturnBack();
}

void ModuleBase::Active(const std::string& viewName) {
  ViewBase* view = CheckView(viewName);
  if (!view) return;
  view->Active();
  Upcalls::Current().viewsChanged();
}

void ModuleBase::Deactive(const std::string& viewName, bool enableGuideChange) {
  ViewBase* view = CheckView(viewName);
  if (!view) return;
  view->Deactive();
  if (enableGuideChange) Upcalls::Current().viewsChanged();
}

ViewBase* ModuleBase::CheckView(const std::string& viewName) const {
  for (const auto& [name, view] : views_) {
    // The whole registered name is compared, so "ShopView" does not find "Store.ShopView".
    if (view && EqualsIgnoringCase(name, viewName)) return view.Get();
  }
  return nullptr;
}

ViewBase* ModuleBase::CheckActiveView(const std::string& viewName) const {
  ViewBase* view = CheckView(viewName);
  return view && view->Visible() ? view : nullptr;
}

bool ModuleBase::hasOriginalView(const ViewBase* view) const {
  // This tests IsClosed rather than Visible, so a view that is out of sight but not closed still
  // counts.
  return std::ranges::any_of(Views(), [&](const ViewBase* other) { return other != view && !other->IsClosed(); });
}

bool ModuleBase::isAvaible(const ViewBase* view) const { return !NameOf(view).empty(); }

std::string ModuleBase::NameOf(const ViewBase* view) const {
  const auto found = std::ranges::find_if(views_, [&](const RegisteredView& entry) { return entry.view == view; });
  // A null view could equal an entry whose own view has gone, so it is ruled out separately.
  return view && found != views_.end() ? found->name : "";
}

int ModuleBase::ShowingShadowViewCount() const {
  return static_cast<int>(
      std::ranges::count_if(hasShowViewList_, [](const auto& view) { return view && view->Visible(); }));
}

void ModuleBase::HideAllShadow() {
  // The list keeps its entries, which lets ShowShadowWhenReturnBack restore the last one's shadow.
  for (const Handle<ViewBase>& view : std::vector(hasShowViewList_)) {
    if (view) view->HideShadow();
  }
}

void ModuleBase::ShowShadowWhenReturnBack() {
  if (!hasShowViewList_.empty() && hasShowViewList_.back()) hasShowViewList_.back()->ReShowShadow();
}

void ModuleBase::BeoforeReturnBack() {
  for (ViewBase* view : Views()) view->BeoforeReturnBack();
}

void ModuleBase::doBackAnimation(ActionDelegate onFinished) {
  const std::vector<ViewBase*> views = OpenViews();
  // With no open view, no animation would ever report back, so the callback has to be run here.
  if (views.empty()) return onFinished();
  const ActionDelegate onOneFinished = [left = views.size(), onFinished]() mutable {
    if (--left == 0) onFinished();
  };
  for (ViewBase* view : views) view->doBackAnimation(onOneFinished);
}

std::vector<ViewBase*> ModuleBase::Views() const {
  std::vector<ViewBase*> views;
  for (const RegisteredView& entry : views_) {
    if (entry.view) views.push_back(entry.view.Get());
  }
  return views;
}

std::vector<ViewBase*> ModuleBase::OpenViews() const {
  std::vector<ViewBase*> views = Views();
  std::erase_if(views, [](const ViewBase* view) { return !view->Visible(); });
  return views;
}

}  // namespace brenix
