/*
 * Moves the player between modules and keeps the stack that leads back. OpenModule makes the new
 * module current at once, and when its entry has ended, FinishOpening drops or hides others and
 * pushes a record of the one left. ReturnBack pops records and finds or remakes the module to
 * return to, which DoReturnBack then swaps in. ResetMainModule bypasses this and works even during
 * a transition. The stack holds only names, which are looked up among the scene's objects, so a
 * record can outlive its module.
 */
#include "ui/modules/module_manager.h"

#include <algorithm>

#include "content/cache/object_cache.h"
#include "core/toolbox/engine_helper.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

// "Client.Library.Shop" gives "Shop". The objects, the stack and the comparisons use this short
// form, so two paths with the same last part count as one module.
std::string ObjectNameOf(const std::string& moduleName) { return std::string(AfterLast(moduleName, '.')); }

// A plain name such as "Loading" may well be some other component's, and still means a scripted module.
const ComponentType& ClassOfModule(const std::string& moduleName) {
  const ComponentType* type = ComponentType::Find(moduleName);
  // This makes a throwaway instance just to learn whether the class derives from ModuleBase, which
  // CreateModule's static_cast relies on.
  if (type && type->make && dynamic_cast<ModuleBase*>(type->make().get())) return *type;
  if (type && moduleName == "Client.Library." + type->name) Fail("{} is no module class", moduleName);
  return ComponentType::Named("ModuleBase");
}

}  // namespace

// Held by whatever will finish the transition. Should that be lost, with a module that is destroyed before it has
// entered, the transition ends all the same, so that the buttons come back to life.
class ModuleManager::Transition {
 public:
  explicit Transition(ModuleManager& manager) : manager_(manager) { manager.SetTransition(this); }
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;
  ~Transition() { End(); }

  // False once a reset has called it off.
  bool IsRunning() const { return manager_ && manager_->transition_ == this; }

  void Finish(const ActionDelegate& onFinished) {
    if (manager_->currentModule_) manager_->currentModule_->DoEnable();
    // The transition is still running here, so a new module opened or a return made by the
    // callback is ignored.
    RunLogged(onFinished);
    // This comes before RecycleStrays, since IsHeld spares whatever a running transition lists in
    // moving.
    End();
    if (manager_) manager_->RecycleStrays();
  }

  // The modules that it is yet to place, which are neither current nor on the stack meanwhile.
  std::vector<Handle<ModuleBase>> moving;

 private:
  void End() {
    // A transition that Clear has called off may be destroyed later, and must not then end a newer
    // one.
    if (IsRunning()) manager_->SetTransition(nullptr);
  }

  Handle<ModuleManager> manager_;
};

void ModuleManager::OpenModule(const std::string& moduleName, const Parameters& objs, int backStep, bool withOthersHide,
                               ActionDelegate onFinished, bool includeHideMain) {
  if (!currentModule_) Fail("there is no current module to open \"{}\" from: begin with ResetMainModule", moduleName);
  const std::string name = ObjectNameOf(moduleName);
  if (currentModule_->Name() == name) return;
  const auto stacked = std::ranges::find(moduleList_, name, &ModuleRecord::moduleName);
  // With [Main, Shop, Bag] on the stack, opening Shop is a return by 2 steps, and objs is not
  // used.
  if (stacked != moduleList_.end()) return ReturnBack(static_cast<int>(moduleList_.end() - stacked), onFinished);
  if (Showing()) return;

  const auto transition = std::make_shared<Transition>(*this);
  ModuleBase& module = CreateModule(moduleName);
  // The name is copied because the left module may be destroyed before the entry ends, and its
  // record needs it all the same.
  const Opening opening{name, currentModule_, currentModule_->Name(), backStep, withOthersHide, includeHideMain};
  transition->moving = {opening.left, module};
  currentModule_ = module;
  opening.left->Disable();
  // Both currentModule_ and this callback must be in place before Enter, as the entry may finish
  // inside that call.
  module.OnAssetCacheFinished = [this, transition, opening, onFinished] {
    if (!transition->IsRunning()) return;
    FinishOpening(opening);
    transition->Finish(onFinished);
  };
  module.Enter(objs, false);
}

void ModuleManager::ShowModule(const std::string& moduleName, const Parameters& objs, bool withOthersHide,
                               ActionDelegate onFinished, bool includeHideMain) {
  OpenModule(moduleName, objs, 0, withOthersHide, std::move(onFinished), includeHideMain);
}

void ModuleManager::TransTo(const std::string& moduleName, const Parameters& objs, bool withOthersHide,
                            ActionDelegate onFinished, bool includeHideMain) {
  OpenModule(moduleName, objs, 1, withOthersHide, std::move(onFinished), includeHideMain);
}

void ModuleManager::ChangeModule(const std::string& moduleName, const Parameters& objs, ActionDelegate onFinished) {
  // With [Main, Shop] on the stack and Bag current, the depth is 2, so Bag and Shop are destroyed
  // while Main stays. At depth 0 nothing is dropped, as with ShowModule.
  OpenModule(moduleName, objs, Depth(), false, std::move(onFinished), true);
}

void ModuleManager::ReturnBack(int step, ActionDelegate onFinished) {
  // Asking for more steps than there are returns to the bottom. An empty stack or a running
  // transition drops the request without running onFinished.
  step = std::min(step, Depth());
  if (step <= 0 || Showing()) return;
  const auto transition = std::make_shared<Transition>(*this);
  // The first record popped names the target. With [Main, Shop, Bag] and a step of 2, popped is
  // [Shop, Bag] and [Main] remains, so Shop is returned to.
  const std::vector<ModuleRecord> popped(moduleList_.end() - step, moduleList_.end());
  moduleList_.resize(moduleList_.size() - step);

  ModuleBase* survivor = FindModule(popped.front().moduleName);
  const Handle target = survivor ? *survivor : CreateModule(popped.front().moduleName);
  // These are off the stack now, so listing them keeps RecycleStrays from taking them if a reset
  // finishes meanwhile.
  transition->moving.push_back(target);
  for (size_t i = 1; i < popped.size(); ++i)
    transition->moving.emplace_back(FindModule(popped[i].moduleName, target.Get()));
  const ActionDelegate goOn = [this, transition, target, popped, onFinished] {
    if (!transition->IsRunning()) return;
    DoReturnBack(*target, popped, [transition, onFinished] {
      if (transition->IsRunning()) transition->Finish(onFinished);
    });
  };
  if (survivor) return goOn();
  target->OnAssetCacheFinished = goOn;
  target->Enter(std::nullopt, true);
}

void ModuleManager::ResetMainModule(const std::string& moduleName, ActionDelegate onFinished, const Parameters& objs) {
  if (currentModule_ && currentModule_->Name() == ObjectNameOf(moduleName)) return;
  // An unfinished transition or reset has modules that are neither current nor on the stack, and these go too.
  const std::vector<Handle<ModuleBase>> others = Modules();
  ModuleBase& module = CreateModule(moduleName);
  mainModule_ = moduleName;
  const Handle<ModuleBase> left = std::exchange(currentModule_, module);
  resets_.push_back({module, others});
  module.OnAssetCacheFinished = WhileAlive(this, [this, left, others, onFinished, reset = Handle(module)] {
    clearWindow(left.Get());
    Recycle(left.Get());
    for (const Handle<ModuleBase>& other : others) {
      // A return made before this entry ended may have made one of these current again, and it has
      // to stay.
      if (other != currentModule_) Recycle(other.Get());
    }
    RunLogged(onFinished);
    std::erase_if(resets_, [&](const PendingReset& pending) { return pending.module == reset; });
    RecycleStrays();
  });
  module.Enter(objs, false);
}

void ModuleManager::Clear() {
  currentModule_ = nullptr;
  defaultClearClear = false;
  mainModule_.clear();
  SortingLayer = 0;
  SetTransition(nullptr);
  resets_.clear();
  if (!Parent) return;
  // Stacked modules get their Exit and have their cache groups cleared. Whatever is left under
  // Parent, such as the former current module, is then destroyed without Exit, the last child
  // first.
  clearWindow(nullptr);
  const std::vector<Transform*> remaining = Parent->Children();
  std::for_each(remaining.rbegin(), remaining.rend(), [](const Transform* child) { child->Owner().DestroyNow(); });
}

bool ModuleManager::IsMain(const std::string& name) const { return name == ObjectNameOf(mainModule_); }

void ModuleManager::SetTransition(const Transition* transition) {
  const bool wasShowing = Showing();
  transition_ = transition;
  // Collection is off while a transition runs. Setting it only when Showing flips leaves the flag
  // alone if Clear runs with no transition.
  if (Showing() != wasShowing) ObjectCache::instance().CanGCCollect = !Showing();
}

ModuleBase& ModuleManager::CreateModule(const std::string& moduleName) {
  const ComponentType& type = ClassOfModule(moduleName);
  SceneObject& object = SceneObject::Create(ObjectNameOf(moduleName), Parent.Get());
  EngineHelper::SetAdaption(object);
  return static_cast<ModuleBase&>(object.AddComponent(type));
}

std::vector<Handle<ModuleBase>> ModuleManager::Modules() const {
  std::vector<Handle<ModuleBase>> modules;
  for (const Transform* child : Parent ? Parent->Children() : Scene::Current().Roots()) {
    if (auto* module = child->Owner().GetComponent<ModuleBase>()) modules.emplace_back(module);
  }
  return modules;
}

// Never the current module, which may bear the name of one that it is about to replace.
ModuleBase* ModuleManager::FindModule(const std::string& name, const ModuleBase* except) const {
  for (const Handle<ModuleBase>& module : Modules()) {
    if (module != currentModule_ && module != except && module->Name() == name) return module.Get();
  }
  return nullptr;
}

// Never the current module, which a reset that a return has overtaken may still take for the one that it left.
void ModuleManager::Recycle(ModuleBase* module) {
  if (!module || !module->IsAlive() || module == currentModule_.Get()) return;
  // The name and the clearing choice are read before Exit, which empties the script environment
  // that ForceClearModule asks.
  const std::string name = module->ModuleName();
  const bool force = module->ForceClearModule();
  module->Exit();
  module->Owner().DestroyNow();
  // A namesake that replaces it has the same group.
  if (!currentModule_ || currentModule_->ModuleName() != name) ObjectCache::instance().ClearGroup(name, force);
}

void ModuleManager::clearWindow(const ModuleBase* lastModule) {
  // The stack is emptied before the first module goes, so a hook that runs during an exit finds
  // nothing on it. The top goes first, and lastModule is left for the caller to recycle.
  const std::vector<ModuleRecord> records = std::exchange(moduleList_, {});
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    if (ModuleBase* module = FindModule(record->moduleName); module != lastModule) Recycle(module);
  }
}

void ModuleManager::FinishOpening(const Opening& opening) {
  const Handle<ModuleBase>& left = opening.left;
  if (left) left->HideAllShadow();
  // Opening the main module starts afresh: the stack and the left module go, and no record is
  // pushed, so there is nothing to return to.
  if (IsMain(opening.moduleName)) {
    clearWindow(left.Get());
    return Recycle(left.Get());
  }

  ModuleRecord record{opening.leftName};
  if (opening.backStep > 0) DropModules(left.Get(), opening.backStep);
  if (opening.withOthersHide) {
    std::vector<std::string> hidden = HideModules(left.Get(), opening.backStep, opening.includeHideMain);
    if (opening.backStep <= 0) record.backToShowModules = std::move(hidden);
  }
  // The record is pushed even if the module was destroyed, as its name is enough for ReturnBack to
  // make it again.
  moduleList_.push_back(std::move(record));
  if (left && !(opening.withOthersHide && opening.includeHideMain)) left->DoHide();
}

void ModuleManager::DropModules(ModuleBase* left, int backStep) {
  std::vector<ModuleBase*> dropped{left};
  // The left module counts as the first step. With [Main, A, B] beneath C, a backStep of 3 takes
  // C, B and A, and the stack keeps its records.
  for (int level = 1; level < backStep && level <= Depth(); ++level) {
    dropped.push_back(FindModule(moduleList_[Depth() - level].moduleName));
  }
  for (ModuleBase* module : dropped) {
    if (module && !IsMain(module->Name())) Recycle(module);
  }
}

std::vector<std::string> ModuleManager::HideModules(ModuleBase* lastModule, int backStep, bool hideMain) {
  std::vector<ModuleBase*> candidates;
  if (lastModule && backStep <= 0 && (hideMain || !IsMain(lastModule->ModuleName()))) candidates.push_back(lastModule);
  for (int i = Depth() - 1; i >= (hideMain ? 0 : 1); --i) candidates.push_back(FindModule(moduleList_[i].moduleName));

  std::vector<std::string> hidden;
  for (ModuleBase* module : candidates) {
    // A module hidden earlier is passed over and not reported, so the later return does not bring
    // it up on this account.
    if (!module || !module->Visible()) continue;
    module->DoHide();
    hidden.push_back(module->Name());
  }
  return hidden;
}

void ModuleManager::DoReturnBack(ModuleBase& target, const std::vector<ModuleRecord>& popped, ActionDelegate onDone) {
  // A reset may have made a namesake of the target, which the stack then holds twice.
  for (size_t i = 1; i < popped.size(); ++i) Recycle(FindModule(popped[i].moduleName, &target));
  std::vector<ModuleBase*> toUnhide;
  for (const std::string& name : popped.front().backToShowModules) {
    ModuleBase* module = FindModule(name);
    if (module && std::ranges::count(toUnhide, module) == 0) toUnhide.push_back(module);
  }
  toUnhide.push_back(&target);

  // The target must become current first, because Recycle below refuses whatever is current.
  const Handle<ModuleBase> left = std::exchange(currentModule_, target);
  if (target.ShowingShadowViewCount() > 0) {
    if (left) left->HideAllShadow();
    target.ShowShadowWhenReturnBack();
  }
  for (ModuleBase* module : toUnhide) module->DoUnhide();

  if (!left) return onDone();
  left->BeoforeReturnBack();
  // The call above may destroy the left module, and onDone must run regardless, or the transition
  // would not reach Finish.
  if (!left) return onDone();
  left->doBackAnimation(WhileAlive(this, [this, left, onDone] {
    Recycle(left.Get());
    onDone();
  }));
}

// Whether something under way still has a part for it.
bool ModuleManager::IsHeld(const ModuleBase& module) const {
  const auto among = [&module](const std::vector<Handle<ModuleBase>>& modules) {
    return std::ranges::any_of(modules, [&module](const Handle<ModuleBase>& held) { return held == &module; });
  };
  // The stack holds names, so of two namesakes it accounts only for the one that FindModule
  // returns.
  return &module == currentModule_.Get() ||
         std::ranges::any_of(moduleList_,
                             [&](const ModuleRecord& record) { return FindModule(record.moduleName) == &module; }) ||
         (transition_ && among(transition_->moving)) || std::ranges::any_of(resets_, [&](const PendingReset& reset) {
           return reset.module == &module || among(reset.doomed);
         });
}

// A reset whose module is left or recycled before it has entered never discards what it was to, and a module that
// nothing holds any longer would stay for good, neither shown nor on the stack.
void ModuleManager::RecycleStrays() {
  // A reset whose module is gone would still hold its doomed modules, so it is removed before the
  // check.
  std::erase_if(resets_, [](const PendingReset& reset) { return !reset.module; });
  for (const Handle<ModuleBase>& module : Modules()) {
    if (module && !IsHeld(*module)) Recycle(module.Get());
  }
}

}  // namespace brenix
