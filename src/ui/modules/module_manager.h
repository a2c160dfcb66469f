// Which module is current, the stack of those that the player came from, and the transitions between them. One
// transition runs at a time, and a request made during it is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "ui/modules/module_base.h"

namespace brenix {

class ModuleManager : public SingletonBehaviour<ModuleManager> {
 public:
  // Opens a module above the current one, or returns to it when it is on the stack. A `backStep` of n destroys the left
  // module and the n - 1 beneath it, which a return makes again. Fails when there is no current module.
  void OpenModule(const std::string& moduleName, const Parameters& objs, int backStep, bool withOthersHide,
                  ActionDelegate onFinished, bool includeHideMain);
  void ShowModule(const std::string& moduleName, const Parameters& objs, bool withOthersHide, ActionDelegate onFinished,
                  bool includeHideMain);
  void TransTo(const std::string& moduleName, const Parameters& objs, bool withOthersHide, ActionDelegate onFinished,
               bool includeHideMain);
  void ChangeModule(const std::string& moduleName, const Parameters& objs, ActionDelegate onFinished);
  void ReturnBack(int step, ActionDelegate onFinished);
  void ReturnToMainUI(ActionDelegate onFinished) { ReturnBack(Depth(), std::move(onFinished)); }
  // Once the module has entered, all others go. This is no transition, and it is how the first module is opened.
  void ResetMainModule(const std::string& moduleName, ActionDelegate onFinished, const Parameters& objs);
  void Clear() override;

  bool isAvailable(const ViewBase* view) const { return currentModule_ && currentModule_->isAvaible(view); }
  ModuleBase* CurrentModule() const { return currentModule_.Get(); }
  void SetCurrentModule(ModuleBase* module) { currentModule_ = module; }
  const std::string& MainModule() const { return mainModule_; }
  bool Showing() const { return transition_ != nullptr; }

  // Where the modules' objects go.
  Handle<Transform> Parent;
  // For modules whose script has no "forceClear".
  bool defaultClearClear = false;
  // Kept for the scripts.
  int SortingLayer = 0;

 private:
  // One level of the stack.
  struct ModuleRecord {
    std::string moduleName;
    // What opening the module above it hid.
    std::vector<std::string> backToShowModules;
  };

  struct Opening {
    std::string moduleName;
    Handle<ModuleBase> left;
    std::string leftName;
    int backStep;
    bool withOthersHide;
    bool includeHideMain;
  };

  class Transition;

  // A reset whose module has yet to enter.
  struct PendingReset {
    Handle<ModuleBase> module;
    // What it discards once the module has entered.
    std::vector<Handle<ModuleBase>> doomed;
  };

  int Depth() const { return static_cast<int>(moduleList_.size()); }
  bool IsMain(const std::string& name) const;
  void SetTransition(const Transition* transition);
  ModuleBase& CreateModule(const std::string& moduleName);
  std::vector<Handle<ModuleBase>> Modules() const;
  ModuleBase* FindModule(const std::string& name, const ModuleBase* except = nullptr) const;
  void Recycle(ModuleBase* module);
  void clearWindow(const ModuleBase* lastModule);
  void FinishOpening(const Opening& opening);
  void DropModules(ModuleBase* left, int backStep);
  std::vector<std::string> HideModules(ModuleBase* lastModule, int backStep, bool hideMain);
  void DoReturnBack(ModuleBase& target, const std::vector<ModuleRecord>& popped, ActionDelegate onDone);
  bool IsHeld(const ModuleBase& module) const;
  void RecycleStrays();

  Handle<ModuleBase> currentModule_;
  // The bottom first. The current module is not on it.
  std::vector<ModuleRecord> moduleList_;
  std::string mainModule_;
  const Transition* transition_ = nullptr;
  std::vector<PendingReset> resets_;
};

}  // namespace brenix
