// The tutorial's progress, to and from the server.
#include "features/guide/guide_manager.h"
#include "net/http/http_behaviour.h"
#include "net/http/request_names.h"
#include "net/sdk/sdk_helper.h"
#include "proto/guide.pb.h"

namespace brenix {
namespace {

// A status other than Started is copied and nothing more: the groups are left as they were, and
// GuideModule::Reset skips such a module too.
void MergeModule(const GuideModulePB& record, GuideModule& module) {
  module.status = static_cast<GuideStatus>(record.status());
  if (module.status != GuideStatus::Started) return;
  for (const GuideGroupPB& groupRecord : record.groups()) {
    GuideGroup* group = module.CheckGroup(groupRecord.groupid());
    if (!group) continue;
    const auto status = static_cast<GuideStatus>(groupRecord.status());
    // A group saved halfway counts as played once its key step is done, provided the table still
    // gives it a key step. Resetting it to Finished also marks its steps, which is what
    // KeyStepPassed reads later.
    const bool passed = status == GuideStatus::Started && groupRecord.keystepfinished() && group->HasKeyStep();
    if (passed || status == GuideStatus::Finished) group->Reset(GuideStatus::Finished);
  }
}

void Describe(const GuideModule& module, GuideModulePB& record) {
  record.set_moduleid(module.moduleId);
  record.set_status(static_cast<int>(module.status));
  for (const GuideGroup& group : module.groups) {
    GuideGroupPB& groupRecord = *record.add_groups();
    groupRecord.set_groupid(group.groupId);
    groupRecord.set_status(static_cast<int>(group.status));
    groupRecord.set_keystepfinished(group.KeyStepPassed());
  }
}

}  // namespace

void GuideManager::CheckGuide(ActionDelegate onFinished) {
  // Without the guide, onFinished runs before this call returns and allFinished_ stays as it is.
  // Otherwise it runs from the reply, after allFinished_ is set.
  if (!isGuideTrue_) return onFinished();
  const auto onReply = WhileAlive(this, [this, onFinished](const CheckGuideResp& reply) {
    allFinished_ = MergeProgress(reply, modules_);
    onFinished();
  });
  HttpBehaviour::instance().GameHttpRequest<CheckGuideResp>(RequestName::kCheckGuide, CheckGuideReq(), onReply, false,
                                                            true);
}

bool MergeProgress(const CheckGuideResp& reply, const GuideModules& modules) {
  for (const GuideModulePB& record : reply.modules()) {
    if (GuideModule* module = FindModule(modules, record.moduleid())) MergeModule(record, *module);
  }
  // This has to follow the merge, since it judges by the step statuses written there. Modules that
  // the reply leaves out go through it with the status they already had. With no modules at all
  // the result is true.
  for (const auto& module : modules) module->Reset();
  return std::ranges::all_of(modules, [](const auto& module) { return module->status == GuideStatus::Finished; });
}

// Where nothing worth keeping has changed, the ends of a group are still reported, without a record.
void GuideManager::DoWhenFinished() {
  if (!currentGuideModule_) return;
  GuideModule& module = *currentGuideModule_;
  const bool opensGroup = currentGuideStepIndex_ == 0;
  GuideFinishedReq request;
  // In a second group of three plain steps, index 0 and index 2 send the step id alone and index 1
  // sends nothing. The same index 0 in the first group sends the whole module, as does a key step
  // anywhere.
  if ((opensGroup && currentGuideGroupIndex_ == 0) || (currentStep_ && currentStep_->keyStep) ||
      module.status == GuideStatus::Finished) {
    Describe(module, *request.mutable_module());
  } else if (!opensGroup && currentGuideStepIndex_ + 1 != CurrentGroup().stepItems.size()) {
    return;
  }
  // Without a current step, the last step of the last group stands in. That relies on the sorted
  // order and on ReadGuideTable creating a module together with a group and a step.
  request.set_stepid((currentStep_ ? currentStep_ : module.LastGroup()->LastStep())->id);
  SDKHelper::instance().newGuide(request.stepid());
  HttpBehaviour::instance().InfoHttpRequest<GuideFinishedResp>(RequestName::kGuideFinished, request, nullptr, false,
                                                               false);
}

}  // namespace brenix
