/*
 * Runs the start screen: a pulsing hint, a tap that lets an update go ahead, and a dialog that
 * deletes installed content for a repair. A message that an update exists switches on the tap
 * area; the first tap broadcasts the answer, hides the repair button and starts a series of
 * progress texts. The wording comes from hintItem_, which OnStart must set before the handlers can
 * run.
 */
#include "launch/boot/start_script.h"

#include <filesystem>

#include "content/bundles/resource_settings.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_msg_def.h"
#include "engine/scene/parts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "launch/unzip_hint.h"
#include "launch/update/background_update.h"
#include "launch/update/installed_content.h"
#include "widgets/controls/button_brenix.h"

namespace brenix {
namespace {

const RegisterComponent<StartScript> kRegistered;

constexpr float kPulseSeconds = 1;
constexpr int kForEver = -1;
constexpr double kInitSeconds = 2;
constexpr double kConnectSeconds = 1;

}  // namespace

void StartScript::OnStart() {
  hintItem_ = UnzipHint::Load().ChooseHints();
  hint_ = PartOf<Text>(Owner(), "Text");
  msgView_ = PartOf(Owner(), "MessageView");
  PartOf<Text>(Owner(), "RepaireBtn/nameTxt").SetText(hintItem_->repair);
  Tweens::Fade(*hint_, 1, kPulseSeconds)->SetLoops(kForEver, LoopKind::Yoyo);
  // OnDestroy has to undo this with the same method and object, or the message could reach a
  // destroyed script.
  MsgCenter::Subscribe(SysMsgDef::Notify_HasUpdate, Bind<&StartScript::NotifyUpdate>(this));

  PartOf<ButtonBrenix>(Owner(), "tap").onClick = Bind<&StartScript::doTapScreen>(this);
  PartOf<ButtonBrenix>(Owner(), "RepaireBtn").onClick = Bind<&StartScript::OpenRepairDialog>(this);
  PartOf<ButtonBrenix>(*msgView_, "btns/sureBtn").onClick = Bind<&StartScript::DoSureRepaire>(this);
  // The backdrop, the cancel button and the close button all do the same thing.
  for (const char* closer : {"Mask", "btns/cancelBtn", "CloseBtn"}) {
    PartOf<ButtonBrenix>(*msgView_, closer).onClick = Bind<&StartScript::CloseRepairDialog>(this);
  }
}

void StartScript::OnDestroy() {
  MsgCenter::Unsubscribe(SysMsgDef::Notify_HasUpdate, Bind<&StartScript::NotifyUpdate>(this));
}

void StartScript::NotifyUpdate(const Value&) {
  hint_->SetText(hintItem_->updateContent);
  PartOf(Owner(), "tap").SetActive(true);
}

void StartScript::doTapScreen(SceneObject*) {
  // Later taps are ignored, so the broadcast and the progress texts happen once.
  if (std::exchange(tapped_, true)) return;
  MsgCenter::Broadcast(SysMsgDef::notify_TapToUpdate);
  StartRoutine(TellProgress());
  PartOf(Owner(), "RepaireBtn").SetActive(false);
}

Routine StartScript::TellProgress() {
  hint_->SetText(hintItem_->initGame);
  // The texts follow the clock, not real progress: connectServer appears after 2 seconds and
  // enterGame after 3. Enabled is asked after each wait, because the script may have been switched
  // off meanwhile.
  co_await Seconds(kInitSeconds);
  if (!Enabled()) co_return;
  hint_->SetText(hintItem_->connectServer);
  co_await Seconds(kConnectSeconds);
  if (Enabled()) hint_->SetText(hintItem_->enterGame);
}

void StartScript::OpenRepairDialog(SceneObject*) {
  PartOf<Text>(*msgView_, "title").SetText(hintItem_->Hint);
  PartOf<Text>(*msgView_, "des").SetText(hintItem_->repairHint);
  PartOf<Text>(*msgView_, "btns/cancelBtn/title").SetText(hintItem_->cancel);
  PartOf<Text>(*msgView_, "btns/sureBtn/title").SetText(hintItem_->sure);
  msgView_->SetActive(true);
}

void StartScript::CloseRepairDialog(SceneObject*) { msgView_->SetActive(false); }

void StartScript::DoSureRepaire(SceneObject*) {
  // Stopped before the deletions, so that the update is not at work on files that are being
  // removed.
  BackgroundUpdate::Stop();
  InstalledContent::Delete();
  // This form of remove_all throws when it fails, hence the wrapper. A folder that does not exist
  // is no failure.
  RunLogged([] { std::filesystem::remove_all(ResourceSettings::BackUpdatePath()); });
  msgView_->SetActive(false);
}

}  // namespace brenix
