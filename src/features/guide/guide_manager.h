// The tutorial. It loads its steps from the tables, keeps their progress on the server, and plays each one on its
// overlay once the step's view is ready for it.
#pragma once

#include <memory>
#include <string>

#include "core/callbacks.h"
#include "core/singleton.h"
#include "features/guide/guide_model.h"

namespace brenix {

class CheckGuideResp;
class GuideView;
class ViewBase;

// Takes in the progress that the server has kept. Of a begun module, only what its key steps vouch for counts as
// played. True when every module is finished.
bool MergeProgress(const CheckGuideResp& reply, const GuideModules& modules);

class GuideManager : public SingletonBehaviour<GuideManager> {
 public:
  // Reads the switch from the table "Constant". While it is off, nothing else does anything.
  void Init();
  // Starts afresh: loads the table and builds the overlay.
  void Clear() override;
  void Sort() { SortGuide(modules_); }

  // Fetches the player's progress and merges it in.
  void CheckGuide(ActionDelegate onFinished);
  GuideModule* CheckModule(int moduleId) const;

  void UpdatePlayer(int level, int vipLevel);
  bool IsOpen(int sys) const;

  void ViewChanged();
  // Hides the overlay, and leaves the flow where it is.
  void StopGuide();

 private:
  void InitGuideList();
  Routine BuildOverlay();
  void CreateOverlay();

  // The progress, in guide_manager_progress.cpp.
  void DoWhenFinished();

  // The flow, in guide_manager_flow.cpp.
  void TriggerModule();
  void TriggerStep(ViewBase& view, GuideStepPtr step);
  Routine AwaitAndShow(Handle<ViewBase> view, GuideStepPtr step);
  Routine AwaitBlockingViews(Handle<ViewBase> view, GuideStepPtr step);
  void DoTriggerStep(ViewBase& view, const GuideStepPtr& step);
  void DoStepFinished(bool autoNotify);
  void TriggerNextStep();
  void DoFinished();
  void ForgetModule();
  void Abandon();

  enum class Gesture { MaskTap, HandTap, Drag };
  void OnGesture(Gesture gesture);
  Routine Complete(Gesture gesture, GuideStepPtr step);
  Routine FinishHandStep(Handle<ViewBase> view, GuideStepPtr step);

  GuideGroup& CurrentGroup() const { return currentGuideModule_->groups[currentGuideGroupIndex_]; }

  GuideModules modules_;
  std::shared_ptr<GuideModule> currentGuideModule_;
  size_t currentGuideGroupIndex_ = 0;
  size_t currentGuideStepIndex_ = 0;
  GuideStepPtr currentStep_;
  int level_ = 1;
  int vipLevel_ = 0;
  bool allFinished_ = false;
  bool isGuideTrue_ = true;
  Handle<GuideView> guideView_;
  bool overlayLoading_ = false;
  // A step is on its way to the screen.
  bool waiting_ = false;
  // A completion is under way.
  bool waitingEnd_ = false;
  // A tapped step waits for the condition of its report.
  bool waitingNotify_ = false;
  // False while a tapped text field is being edited.
  bool enableNext_ = true;
};

}  // namespace brenix
