// One screen of the game, driven by the Lua file of its name. It owns its views and view-models, and keeps its assets
// in the cache group of its name. ModuleManager makes it and tells it each stage of its life; an error in a hook is
// logged, and the stage goes on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class ViewBase;
class ViewModelBase;

// An object array, which a script gets as one table or as nil.
using Parameters = std::optional<ValueList>;

enum class ModuleState { Closed = 0, Opened = 1, Hided = 3 };

class ModuleBase : public Behaviour {
 public:
  // Runs the script and caches its assets. The entry ends when "OnEnter" calls its completion, or at once when that
  // hook is missing or fails.
  void Enter(const Parameters& objs, bool isBack);
  void Exit();
  void DoEnable();
  void Disable();
  void DoHide();
  void DoUnhide();
  void PlayBGM();
  void Update();

  const std::string& ModuleName();
  bool Visible() const { return moduleState == ModuleState::Opened; }
  bool ForceClearModule() const;

  virtual std::vector<std::string> AssetNames(const Parameters& objs);
  virtual std::vector<int> ResourceIds(const std::vector<int>& resourceItemIds);
  virtual std::vector<std::string> PermanentAsset(const Parameters& objs);
  virtual void OnCacheFinished();
  virtual void OnCachePermanent();

  // Its views, in module_base_views.cpp. Their names count in any letter case, and an unknown one is ignored.

  // Makes the view when there is none, and shows it. Fails, leaving nothing, unless its template is cached.
  ViewBase* OpenView(const std::string& viewName, const std::string& modelName, bool enableAnimation,
                     bool hideSameModuleView, const std::string& parentView);
  ViewBase& CreateView(const std::string& viewName);
  std::shared_ptr<ViewModelBase> CreateModel(const std::string& modelName);
  ViewBase& BindViewAndModel(const std::string& viewName, const std::string& modelName);
  void BindViewAndModel(ViewModelBase& model, ViewBase& view);

  // It is drawn just above `parentView`.
  void ShowView(const std::string& viewName, bool enableAnimation, bool hideSameModuleView,
                const std::string& parentView);
  void ShowView(ViewBase& view, bool enableAnimation, bool hideSameModuleView, const std::string& parentView);
  // For the last view that is not closed, the module returns instead.
  void HideView(const std::string& viewName, bool enableAnimation, ActionDelegate onHided);
  void HideView(ViewBase& view, bool enableAnimation, ActionDelegate onHided);
  // Hands the dark shadow down to the view that had it before.
  void BeforeHideView(const std::string& viewName);
  void Active(const std::string& viewName);
  void Deactive(const std::string& viewName, bool enableGuideChange);

  ViewBase* CheckView(const std::string& viewName) const;
  ViewBase* CheckActiveView(const std::string& viewName) const;
  // Whether some other view is not closed.
  bool hasOriginalView(const ViewBase* view) const;
  bool isAvaible(const ViewBase* view) const;
  // The name that it is registered under, which may be longer than its object's. Empty for a stranger.
  std::string NameOf(const ViewBase* view) const;

  int ShowingShadowViewCount() const;
  void HideAllShadow();
  void ShowShadowWhenReturnBack();
  void BeoforeReturnBack();
  // Plays the close animation of every open view.
  void doBackAnimation(ActionDelegate onFinished);

  ActionDelegate OnAssetCacheFinished;
  ModuleState moduleState = ModuleState::Closed;
  bool IsOn = false;
  // This entry makes the module again, for a return to it.
  bool IsReturnBack = false;
  bool bgm = true;
  // Kept for the scripts.
  bool enableRender = true;

 private:
  struct RegisteredView {
    std::string name;
    Handle<ViewBase> view;
  };

  void OnUpdate() override { Update(); }
  void OnDestroy() override;
  void ShowResources();
  // Copies, since hooks may open more.
  std::vector<ViewBase*> Views() const;
  std::vector<ViewBase*> OpenViews() const;

  ScriptEnvironment scriptEnv_;
  Parameters param_;
  std::string moduleName_;
  std::vector<RegisteredView> views_;
  std::vector<std::shared_ptr<ViewModelBase>> modelList_;
  // By a shown view's object name, those that showing it deactivated.
  std::map<std::string, std::vector<std::string>> withHides_;
  // The views with a dark shadow, as they were shown. The last one's is visible.
  std::vector<Handle<ViewBase>> hasShowViewList_;
};

}  // namespace brenix
