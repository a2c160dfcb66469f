// Decides which module is current, keeps the stack of those that the player came from, and runs the transitions between
// them, one at a time. A request that cannot proceed is ignored, and its callback is not called.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "ui/modules/module_base.h"

namespace brenix {

// One level of the back stack. Its module's object may be gone; a return then creates it again.
struct ModuleRecord {
  std::string moduleName;
  // Those that opening the module above has hidden.
  std::vector<std::string> backToShowModules;
};

class ModuleManager : public SingletonBehaviour<ModuleManager> {
 public:
  ModuleBase* CurrentModule() const { return currentModule_.Get(); }
  void SetCurrentModule(ModuleBase* module) { currentModule_ = module; }
  const std::string& MainModule() const { return mainModule_; }
  // Whether a transition is in progress.
  bool Showing() const { return isShowing_; }
  // Whether the view belongs to the current module.
  bool isAvailable(const ViewBase* view) const;

  // Makes the first module, or starts over: once it has entered, all others are recycled. This is no transition.
  void ResetMainModule(const std::string& moduleName, ActionDelegate onFinished, const ValueList& objs);

  // Opens a module above the current one, or returns to it when it is stacked. `backStep` modules, from the current one
  // down, give up their objects but keep their records. Fails without a current module.
  void OpenModule(const std::string& moduleName, const ValueList& objs, int backStep, bool withOthersHide,
                  ActionDelegate onFinished, bool includeHideMain);
  // With a back step of 0, of 1, and of the whole stack.
  void ShowModule(const std::string& moduleName, const ValueList& objs, bool withOthersHide, ActionDelegate onFinished,
                  bool includeHideMain);
  void TransTo(const std::string& moduleName, const ValueList& objs, bool withOthersHide, ActionDelegate onFinished,
               bool includeHideMain);
  void ChangeModule(const std::string& moduleName, const ValueList& objs, ActionDelegate onFinished);

  void ReturnBack(int step, ActionDelegate onFinished);
  void ReturnToMainUI(ActionDelegate onFinished);

  void Clear() override;

  // Every module's object is created under it.
  Handle<Transform> Parent;
  // The answer for modules whose script has no "forceClear".
  bool defaultClearClear = false;
  // Kept for scripts.
  int SortingLayer = 0;

 private:
  struct Opening {
    std::string moduleName;
    ModuleRecord left;
    int backStep;
    bool withOthersHide;
    bool includeHideMain;
  };

  int Depth() const { return static_cast<int>(moduleList_.size()); }
  bool IsMain(ModuleBase& module) const;
  ModuleBase* FindModule(const std::string& objectName) const;
  ModuleBase& CreateModule(const std::string& moduleName);
  void Recycle(ModuleBase* module);
  void clearWindow(const ModuleBase* lastModule);

  void SetShowing(bool showing);
  void FinishOpening(Opening opening, const ActionDelegate& onFinished);
  void DropModules(int backStep);
  std::vector<std::string> HideModules(int backStep, bool hideMain);
  void DoReturnBack(const std::vector<ModuleRecord>& removed, const ActionDelegate& onFinished);
  void EndTransition(const ActionDelegate& onFinished);
  void AbandonTransition();

  Handle<ModuleBase> currentModule_;
  // Bottom first.
  std::vector<ModuleRecord> moduleList_;
  std::string mainModule_;
  bool isShowing_ = false;
  // The two ends of the transition in progress.
  Handle<ModuleBase> left_;
  Handle<ModuleBase> target_;
};

}  // namespace brenix
