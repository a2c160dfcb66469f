/*
 * Shows the content update to the player through message handlers that OnCreate subscribes and
 * OnDestroy drops. Create builds the panel and the dialog, and the handlers write into the parts
 * found there, so both must be built before a message comes in. Progress messages carry a list
 * whose last element is the hint texts, and their handlers open the panel as they update it. The
 * question before a download has its own dialog and answers through the callback in its payload.
 */
#include "launch/update/resource_progress_view_helper.h"

#include "core/messages/msg_center.h"
#include "core/messages/sys_msg_def.h"
#include "core/settings/config.h"
#include "core/toolbox/engine_helper.h"
#include "engine/assets/built_in.h"
#include "engine/scene/parts.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "launch/unzip_hint.h"
#include "launch/update/update_download.h"
#include "widgets/controls/button_brenix.h"

namespace brenix {
namespace {

constexpr double K_BYTE_UNIT = 1024;
constexpr double M_BYTE_UNIT = 1048576;
// The least time in seconds between two speed figures.
constexpr double PER_TIME = 1;

struct Existing {
  Handle<ResourceProgressViewHelper> instance;
};

// Scripts may send these messages too, with a table for the array.
Value Element(const Value& payload, size_t index) { return payload.Snapshot().AsList().at(index); }

template <class T>
const T& Require(const Value& value) {
  const T* object = value.AsObject<T>();
  if (!object) Fail("the message carries no {}", TypeNameOf(typeid(T)));
  return *object;
}

// 1572864 bytes become "1.50M".
std::string Megabytes(int64_t bytes) { return fmt::format("{:.2f}M", static_cast<double>(bytes) / M_BYTE_UNIT); }

}  // namespace

ResourceProgressViewHelper& ResourceProgressViewHelper::Create() {
  Handle<ResourceProgressViewHelper>& instance = Shared<Existing>().instance;
  if (instance) return *instance;
  // Without a canvas the object is made with no parent.
  const SceneObject* canvas = SceneObject::Find("Canvas");
  SceneObject& object = SceneObject::Create("ProgressViewHelper", canvas ? &canvas->GetLayoutRect() : nullptr);
  object.AddComponent<LayoutRect>();
  EngineHelper::SetAdaption(object);
  instance = object.AddComponent<ResourceProgressViewHelper>();
  instance->BuildPanel();
  instance->BuildDialog();
  return *instance;
}

// Progress runs from 0 to 1, and the text changes at 1. The size and speed figures are left as
// they are, so callers set them first with OpenWithFigures.
void ResourceProgressViewHelper::UpdateView(float progress, const std::string& textWhenUnzip,
                                            const std::string& textWhenFinished) {
  Open();
  slider_->SetMaxValue(1);
  slider_->SetValue(progress);
  infoText_->SetText(progress >= 1 ? textWhenFinished : textWhenUnzip);
}

// 512 gives "512.00b/s", 1536 gives "1.50kb/s" and 3145728 gives "3.00mb/s". A negative speed
// shows as 0, which happens when a failed download starts again and its byte count falls back.
std::string ResourceProgressViewHelper::GetDownloadSpeedText(double bytesPerSecond) {
  if (bytesPerSecond < K_BYTE_UNIT) return fmt::format("{:.2f}b/s", std::max(bytesPerSecond, 0.0));
  if (bytesPerSecond < M_BYTE_UNIT) return fmt::format("{:.2f}kb/s", bytesPerSecond / K_BYTE_UNIT);
  return fmt::format("{:.2f}mb/s", bytesPerSecond / M_BYTE_UNIT);
}

void ResourceProgressViewHelper::OnCreate() {
  using HintText = std::string LanHintItem::*;
  // The two member pointers choose which pair of hint texts a message shows, so both unpacking
  // messages share one handler. Their payload is the progress and then the hints.
  const auto showUnpacking = [this](HintText running, HintText finished) {
    return [=, this](const Value& payload) {
      const auto& hints = Require<LanHintItem>(Element(payload, 1));
      OpenWithFigures(false);
      UpdateView(static_cast<float>(Element(payload, 0).AsFloat()), hints.*running, hints.*finished);
    };
  };
  const auto showChecking = [this](const Value& payload) {
    OpenWithFigures(false);
    infoText_->SetText(Require<LanHintItem>(Element(payload, 0)).CheckResource);
  };
  // Kept in a member so that OnDestroy can unsubscribe the same pairs.
  handlers_ = {
      {SysMsgDef::Notify_ShowUnZipLocal, showUnpacking(&LanHintItem::textWhenUnzip, &LanHintItem::textWhenFinished)},
      {SysMsgDef::Notify_ShowUnZip,
       showUnpacking(&LanHintItem::textDownloadUnzip, &LanHintItem::textDownloadUnzipFinished)},
      {SysMsgDef::Notify_ShowDown, Bind<&ResourceProgressViewHelper::ShowDownload>(this)},
      {SysMsgDef::Notify_CheckResource, showChecking},
      {SysMsgDef::Notify_Version, [this](const Value& version) { versionText_->SetText(version.AsText()); }},
      {SysMsgDef::Notify_ShowConfirmDown, Bind<&ResourceProgressViewHelper::AskConsent>(this)},
  };
  for (const auto& [message, handler] : handlers_) MsgCenter::Subscribe(message, handler);
  // The first speed is measured from here, with 0 bytes downloaded.
  curTime_ = GetClock().RealTime();
}

void ResourceProgressViewHelper::OnDestroy() {
  for (const auto& [message, handler] : handlers_) MsgCenter::Unsubscribe(message, handler);
  if (panel_) panel_->DestroyNow();
}

void ResourceProgressViewHelper::BuildPanel() {
  panel_ = BuiltIn::Instantiate("Prefabs/DecompressPanel", {.parent = &GetTransform()});
  slider_ = panel_->GetComponentInChildren<Slider>(true);
  infoText_ = PartOf<Text>(*panel_, "bottom/Text_Info");
  sizeText_ = PartOf<Text>(*panel_, "bottom/size");
  versionText_ = PartOf<Text>(*panel_, "bottom/VersionNumTxt");
  speedText_ = PartOf<Text>(*panel_, "bottom/speedTxt");
  OpenWithFigures(false);
  // OpenWithFigures also opens the panel, so closing comes last and the panel stays hidden until a
  // message needs it.
  Close();
}

void ResourceProgressViewHelper::BuildDialog() {
  // Starts hidden. These texts are set once, while AskConsent fills in the size and the buttons
  // for each question.
  dialog_ = BuiltIn::Instantiate("Prefabs/DownConfirmView", {.parent = &GetTransform(), .active = false});
  const std::shared_ptr<LanHintItem> hints = UnzipHint::Load().ChooseHints();
  PartOf<Text>(*dialog_, "desTxt").SetText(hints->confirmDownDesp);
  PartOf<Text>(*dialog_, "wifiDesTxt").SetText(hints->confirmDownWifiDesp);
  PartOf<Text>(*dialog_, "ConfirmBtn/nameTxt").SetText(hints->sure);
  PartOf<Text>(*dialog_, "CancelBtn/nameTxt").SetText(hints->cancel);
}

void ResourceProgressViewHelper::OpenWithFigures(bool shown) {
  Open();
  sizeText_->Owner().SetActive(shown);
  speedText_->Owner().SetActive(shown);
}

void ResourceProgressViewHelper::ShowDownload(const Value& payload) {
  const int64_t downloaded = Element(payload, 0).AsInteger(), total = Element(payload, 1).AsInteger();
  const auto& hints = Require<LanHintItem>(Element(payload, 2));
  OpenWithFigures(true);
  sizeText_->SetText(Megabytes(downloaded) + "/" + Megabytes(total));

  const double elapsed = GetClock().RealTime() - curTime_;
  // Within a second of the last figure, or once all is downloaded, the old speed text stays. With
  // 1 MiB counted last time, 3 MiB now and 2 seconds between, the speed is 1048576 and shows as
  // "1.00mb/s".
  if (total > downloaded && elapsed >= PER_TIME) {
    const double speed = std::nearbyint(static_cast<double>(downloaded - lastDownloadBytes_) / elapsed);
    speedText_->SetText(ReplaceAll(hints.downloadSpeed, "{0}", GetDownloadSpeedText(speed)));
    lastDownloadBytes_ = downloaded;
    curTime_ += elapsed;
  }
  // A total of 0 counts as finished, which also avoids a division by zero.
  const double progress = total > 0 ? static_cast<double>(downloaded) / static_cast<double>(total) : 1;
  UpdateView(static_cast<float>(progress), hints.textDownload, hints.textDownloadFinished);
}

void ResourceProgressViewHelper::AskConsent(const Value& payload) {
  const auto& question = Require<ConfirmDownData>(payload);
  // With nothing to download, or with the question switched off in the settings, consent is given
  // at once and the dialog stays hidden.
  if (question.TotalSize <= 0 || !Config::Builtin().Flag("showConfirmDownView", false)) return question.ConfirmCbk();

  const auto answer = [this](const char* button, ActionDelegate action) {
    // Assigning onClick replaces the action of an earlier question. The action is captured by
    // value because the click comes after this handler has returned.
    PartOf<ButtonBrenix>(*dialog_, button).onClick = [dialog = dialog_, action](SceneObject*) {
      dialog->SetActive(false);
      action();
    };
  };
  answer("ConfirmBtn", question.ConfirmCbk);
  // Refusing quits the application, so the waiting download gets no answer.
  answer("CancelBtn", [] { Application::Current().RequestQuit(); });
  PartOf<Text>(*dialog_, "sizeTxt").SetText(Megabytes(question.TotalSize));
  dialog_->SetActive(true);
}

}  // namespace brenix
