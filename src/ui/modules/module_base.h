// One screen of the game, driven by the script of its name. It owns its views and view-models, preloads its assets into
// a cache group of its name and plays its music. The ModuleManager creates it and takes it through its stages; an error
// in a script is logged and never cuts a stage short.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/script_environment.h"
#include "ui/modules/i_module.h"

namespace brenix {

class ViewModelBase;

enum class ModuleState { Closed = 0, Opened = 1, Hided = 3 };

class ModuleBase : public IModule {
 public:
  // The name that its object had when this was first asked.
  const std::string& ModuleName() final;
  bool Visible() const { return moduleState == ModuleState::Opened; }
  // Whether its assets go at once when it is recycled.
  bool ForceClearModule() const;

  // The entry ends when the script calls the completion that "OnEnter" is given; without that hook, or when it fails,
  // the entry ends by itself.
  void Enter(const ValueList& objs, bool isBack);
  void Exit();
  void DoEnable();
  void Disable();
  void DoHide();
  void DoUnhide();
  void PlayBGM();
  void Update();
  // Scripts may call it; it has no effect.
  void freezeSkeleton(bool /*freeze*/) {}

  virtual std::vector<std::string> AssetNames(const ValueList& objs);
  virtual std::vector<int> ResourceIds(const std::vector<int>& resourceItemIds);
  virtual std::vector<std::string> PermanentAsset(const ValueList& objs);
  virtual void OnCacheFinished();
  virtual void OnCachePermanent();

  // Registers a view without showing it. Fails, leaving nothing behind, when the name is taken or its template is not
  // cached.
  ViewBase& CreateView(const std::string& viewName);
  // There is one of each name.
  std::shared_ptr<ViewModelBase> CreateModel(const std::string& modelName);
  ViewBase& BindViewAndModel(const std::string& viewName, const std::string& modelName);
  void BindViewAndModel(ViewModelBase& model, ViewBase& view);

  ViewBase& OpenView(const std::string& viewName, const std::string& modelName, bool enableAnimation,
                     bool hideSameModuleView, const std::string& parentView) final;
  void ShowView(const std::string& viewName, bool enableAnimation, bool hideSameModuleView,
                const std::string& parentView) final;
  void ShowView(ViewBase& view, bool enableAnimation, bool hideSameModuleView, const std::string& parentView);
  void BeforeHideView(const std::string& viewName) final;
  void HideView(const std::string& viewName, bool enableAnimation, ActionDelegate onHided) final;
  void HideView(ViewBase& view, bool enableAnimation, ActionDelegate onHided);
  void Active(const std::string& viewName) final;
  void Deactive(const std::string& viewName, bool enableGuideChange) final;

  ViewBase* CheckView(const std::string& viewName) const;
  ViewBase* CheckActiveView(const std::string& viewName) const final;
  bool hasOriginalView(const ViewBase* view) const final;
  // Whether the view is one of its own.
  bool isAvaible(const ViewBase* view) const;
  int ShowingShadowViewCount() const final;

  // For transitions.
  void HideAllShadow();
  void ShowShadowWhenReturnBack();
  void BeoforeReturnBack();
  // Calls back when the close animations of all open views have ended.
  void doBackAnimation(ActionDelegate onFinished);

  // Runs when the entry ends.
  ActionDelegate OnAssetCacheFinished;
  ModuleState moduleState = ModuleState::Closed;
  // From entry to exit.
  bool IsOn = false;
  // Whether a return has created it again.
  bool IsReturnBack = false;
  bool bgm = true;
  // Kept for scripts.
  bool enableRender = true;

 protected:
  void OnDestroy() override;

 private:
  struct RegisteredView {
    std::string name;
    Handle<ViewBase> view;
  };

  // The views that showing one view has deactivated, by the names of their objects.
  struct HideViewInfo {
    std::vector<std::string> hideNames;
  };

  void OnUpdate() override { Update(); }
  void EndEntry();
  void ShowResources();
  void DeactivateOthers(const ViewBase& view);
  // These call `visit` on those that there are now, and it may change them.
  void ForEachView(const std::function<void(ViewBase&)>& visit) const;
  void ForEachOpenView(const std::function<void(ViewBase&)>& visit) const;
  void ForEachModel(void (ViewModelBase::*visit)()) const;

  ScriptEnvironment scriptEnv_;
  std::string moduleName_;
  ValueList param_;
  bool entering_ = false;
  // In the order of their creation, as are the view-models.
  std::vector<RegisteredView> viewDict_;
  std::vector<std::shared_ptr<ViewModelBase>> modelList_;
  std::map<std::string, HideViewInfo> withHides_;
  // The shadowed views in the order they were shown. Only the last one's shadow is visible.
  std::vector<Handle<ViewBase>> hasShowViewList_;
};

}  // namespace brenix
