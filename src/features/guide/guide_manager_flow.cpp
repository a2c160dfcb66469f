// The tutorial's flow: when a step shows, how the player completes it, and what comes next. Any call into a script may
// reset the manager or destroy the view, so both are looked at again after each.
#include "content/cache/object_cache.h"
#include "core/toolbox/engine_helper.h"
#include "engine/base/scope_exit.h"
#include "features/guide/guide_manager.h"
#include "features/guide/guide_view.h"
#include "net/http/http_behaviour.h"
#include "ui/modules/module_base.h"
#include "ui/modules/module_manager.h"
#include "ui/views/view_base.h"

namespace brenix {
namespace {

// Null also when no module is current, which callers treat like a view that is not showing.
ViewBase* ActiveViewOf(const GuideStepItem& step) {
  ModuleBase* module = ModuleManager::instance().CurrentModule();
  return module ? module->CheckActiveView(step.view) : nullptr;
}

bool IsBlocked(const GuideStepItem& step) {
  ModuleBase* module = ModuleManager::instance().CurrentModule();
  // A listed view that does not exist does not block; one that exists blocks until it is closed.
  return module && std::ranges::any_of(step.waitDeactiveView, [&](const std::string& name) {
           const ViewBase* view = module->CheckView(name);
           return view && !view->IsClosed();
         });
}

// One after the other: what is being cached may be a view that covers this one, and which the mask must give way to.
// Like the next wait, it also ends when the view is gone.
Routine Settled(Handle<ViewBase> view) {
  co_await Until([view] { return !view || view->interactable(); });
  co_await Until([] { return !ModuleManager::instance().Showing() && !ObjectCache::instance().InCaching(); });
}

// The script is asked again until it agrees, and one that throws counts as not agreeing yet. A
// view that is gone ends the wait as if it had agreed, so callers must check the view afterwards.
Wait ScriptAgrees(const Handle<ViewBase>& view, const std::string& function) {
  return Until([view, function] {
    bool agrees = !view || function.empty();
    if (!agrees) RunLogged([&] { agrees = view->GuideCondition(function); });
    return agrees;
  });
}

void RunAction(ViewBase* view, const std::string& function) {
  if (view && !function.empty()) RunLogged([&] { view->GuideAction(function); });
}

// The index counts the list's direct children from 0, so a list of three takes 0 to 2. With a list
// but no button name, the child itself is the target.
SceneObject* FindButtonObj(const ViewBase& view, const GuideTarget& target) {
  if (!target.IsGiven()) return nullptr;
  SceneObject* scope = &view.Owner();
  if (!target.listName.empty()) {
    const SceneObject* list = EngineHelper::FindContain(*scope, target.listName, false);
    if (!list || target.listIndex < 0 || target.listIndex >= list->GetTransform().ChildCount()) {
      Log::Error("index > grid children count");
      return nullptr;
    }
    scope = &list->GetTransform().GetChild(target.listIndex).Owner();
  }
  return target.button.empty() ? scope : EngineHelper::FindContain(*scope, target.button, false);
}

}  // namespace

void GuideManager::ViewChanged() {
  // While a step is being shown or completed, its routine moves the flow on by itself.
  if (!isGuideTrue_ || allFinished_ || waitingEnd_ || waiting_) return;
  if (!currentGuideModule_) return TriggerModule();
  if (!currentStep_ || waitingNotify_) return;
  if (currentStep_->autoFinishWhenViewChanged && currentStep_->status == GuideStatus::Started) DoStepFinished(true);
  TriggerNextStep();
}

void GuideManager::TriggerModule() {
  // An overlay that is still loading is enough, since AwaitAndShow waits for it.
  if (!guideView_ && !overlayLoading_) return;
  // The order of the list is the priority: the first unfinished module whose opening step has its
  // view active and its system open is taken. Each module needs at least one group, and its first
  // group one step.
  for (const std::shared_ptr<GuideModule>& module : modules_) {
    if (module->status == GuideStatus::Finished) continue;
    const GuideStepPtr& first = module->groups.front().stepItems.front();
    ViewBase* view = ActiveViewOf(*first);
    if (!view || !IsOpen(first->sys)) continue;
    currentGuideModule_ = module;
    currentGuideGroupIndex_ = currentGuideStepIndex_ = 0;
    module->status = GuideStatus::Started;
    return TriggerStep(*view, first);
  }
}

void GuideManager::TriggerStep(ViewBase& view, GuideStepPtr step) {
  if (step != currentStep_) StartRoutine(AwaitAndShow(view, std::move(step)));
}

Routine GuideManager::AwaitAndShow(Handle<ViewBase> view, GuideStepPtr step) {
  // Holds off ViewChanged and TriggerNextStep, so that no second step is started during the waits
  // below.
  waiting_ = true;
  const ScopeExit done([this] { waiting_ = false; });
  co_await Until([this] { return !overlayLoading_; });
  co_await Settled(view);
  if (IsBlocked(*step)) co_await AwaitBlockingViews(view, step);
  // The view may have closed during the waits, or the overlay may have failed to build.
  if (!view || !guideView_) co_return Abandon();

  currentStep_ = step;
  step->status = GuideStatus::Started;
  // The mask keeps the player from moving on while the script has not agreed.
  if (!step->condScript.empty()) guideView_->ShowMask();
  co_await ScriptAgrees(view, step->condScript);
  RunAction(view.Get(), step->actionScript);
  // Scripts have run since the step was set. If one reset the manager, the state now belongs to
  // another run and is left alone.
  if (step != currentStep_) co_return;
  view ? DoTriggerStep(*view, step) : Abandon();
}

// The mask is up for a frame before the step shows, in case one such view opens the next.
Routine GuideManager::AwaitBlockingViews(Handle<ViewBase> view, GuideStepPtr step) {
  // Blocked for two passes and then free, the loop hides the overlay twice, shows the mask for one
  // frame and ends, unless a view has come to block the step in that frame.
  for (bool wasBlocked = true; view && guideView_ && (wasBlocked || IsBlocked(*step));) {
    wasBlocked = IsBlocked(*step);
    wasBlocked ? guideView_->StopGuide() : guideView_->ShowMask();
    co_await NextFrame();
    co_await Settled(view);
  }
}

void GuideManager::DoTriggerStep(ViewBase& view, const GuideStepPtr& step) {
  guideView_->ShowHint(step->charAnimation, step->charPos, step->charText, step->shadow,
                       FindButtonObj(view, step->target), FindButtonObj(view, step->target2));
}

void GuideManager::OnGesture(Gesture gesture) {
  if (!currentStep_ || waitingEnd_) return;
  // A step with a target ignores taps on the mask, and a step without one accepts nothing else. A
  // drag needs the second target as well.
  if (currentStep_->target.IsGiven() == (gesture == Gesture::MaskTap)) return;
  if (gesture == Gesture::Drag && !currentStep_->target2.IsGiven()) return;
  StartRoutine(Complete(gesture, currentStep_));
}

Routine GuideManager::Complete(Gesture gesture, GuideStepPtr step) {
  waitingEnd_ = true;
  ScopeExit done([this] { waitingEnd_ = false; });
  const Handle view = ActiveViewOf(*step);
  // Nothing has been hidden or finished yet, so the step stays as it was and can be completed
  // later.
  if (!view) co_return;
  if (gesture != Gesture::Drag) guideView_->HideGuide();
  co_await ScriptAgrees(view, step->endCondScript);
  if (step != currentStep_) co_return;
  if (!view) co_return Abandon();

  // A tap on the mask or a drag finishes the step here. A tap on the target must first reach the
  // view, which reports back through endAction.
  if (gesture != Gesture::HandTap) {
    DoStepFinished(true);
    co_return TriggerNextStep();
  }
  // Both are set before the event, so that they already hold while the view handles the tap.
  HttpBehaviour::instance().SetGuiding(true);
  HttpBehaviour::instance().SetGuideId(step->id);
  const auto endAction = WhileAlive(this, [this, view, step](bool nextEnabled) {
    if (step != currentStep_) return;
    enableNext_ = nextEnabled;
    StartRoutine(FinishHandStep(view, step));
  });
  view->DoGuideEvent(step->target.listName, step->target.listIndex, step->target.button, endAction);
  // From here FinishHandStep clears waitingEnd_, so further gestures are ignored until the view
  // has reported back. Dismissing after the call means that an event that throws still clears the
  // flag.
  done.Dismiss();
}

Routine GuideManager::FinishHandStep(Handle<ViewBase> view, GuideStepPtr step) {
  const ScopeExit done([this] { waitingEnd_ = waitingNotify_ = false; });
  waitingNotify_ = false;
  // The report is held back until the script agrees below, though the step already counts as
  // finished.
  DoStepFinished(false);
  waitingNotify_ = true;
  co_await ScriptAgrees(view, step->notifyCondScript);
  if (step != currentStep_) co_return;
  DoWhenFinished();
  waitingNotify_ = false;
  // While a text field is being edited, the next step is not started.
  enableNext_ ? TriggerNextStep() : guideView_->HideGuide();
}

void GuideManager::DoStepFinished(bool autoNotify) {
  // A copy, since the script may reset the manager and with it currentStep_.
  const GuideStepPtr step = currentStep_;
  // A view change made by the script must not finish the step a second time.
  const bool wasEnding = std::exchange(waitingEnd_, true);
  RunAction(ActiveViewOf(*step), step->afterScript);
  if (step != currentStep_) return;
  // Restored rather than cleared, because Complete and FinishHandStep call this with the flag
  // already set. After a reset it stays as the reset left it.
  waitingEnd_ = wasEnding;

  step->status = GuideStatus::Finished;
  step->pauseGuide ? guideView_->StopGuide() : guideView_->HideGuide();
  GuideGroup& group = CurrentGroup();
  if (step == group.LastStep()) group.status = GuideStatus::Finished;
  if (group.status == GuideStatus::None) group.status = GuideStatus::Started;
  if (autoNotify) DoWhenFinished();
}

void GuideManager::TriggerNextStep() {
  if (!enableNext_ || waiting_ || !currentGuideModule_) return;
  // This makes the call harmless at other times: a step that is still running is never skipped.
  if (!currentStep_ || currentStep_->status != GuideStatus::Finished) return;

  const std::vector<GuideGroup>& groups = currentGuideModule_->groups;
  size_t groupIndex = currentGuideGroupIndex_, stepIndex = currentGuideStepIndex_ + 1;
  // In a group of three steps, index 2 leads to 3, which ends the group. The search then passes
  // over this group and any finished ones after it, and begins the next at step 0.
  if (stepIndex == CurrentGroup().stepItems.size()) {
    CurrentGroup().status = GuideStatus::Finished;
    while (groupIndex < groups.size() && groups[groupIndex].status == GuideStatus::Finished) ++groupIndex;
    stepIndex = 0;
  }
  if (groupIndex == groups.size()) {
    DoFinished();
    return TriggerModule();
  }

  // Without its view, the next view change tries again.
  const GuideStepPtr& next = groups[groupIndex].stepItems[stepIndex];
  ViewBase* view = ActiveViewOf(*next);
  if (!view) return;
  // Stored only once the view is found. Until then the indices stay on the finished step, and each
  // new try works out the same next one.
  currentGuideGroupIndex_ = groupIndex;
  currentGuideStepIndex_ = stepIndex;
  TriggerStep(*view, next);
}

void GuideManager::DoFinished() {
  currentGuideModule_->status = GuideStatus::Finished;
  StopGuide();
  // Reported after the status has changed, and before the module is forgotten.
  DoWhenFinished();
  ForgetModule();
}

void GuideManager::ForgetModule() {
  currentGuideModule_ = nullptr;
  currentGuideGroupIndex_ = currentGuideStepIndex_ = 0;
  // This also stops routines that are still waiting on the old step: they compare it with
  // currentStep_ and leave.
  currentStep_ = nullptr;
}

// What the step waited for is gone, and its mask must not lock the game. The module begins again when it next can.
void GuideManager::Abandon() {
  StopGuide();
  // The module's status stays short of Finished, so TriggerModule can pick it again, from its
  // first step.
  ForgetModule();
}

}  // namespace brenix
