// The progress panel of the content update and its question before a download. Messages alone drive it. The launcher
// makes it before the update and destroys it afterwards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class Slider;
class Text;

class ResourceProgressViewHelper : public Behaviour {
 public:
  // The one that exists, or else a new one under the launcher's canvas.
  static ResourceProgressViewHelper& Create();

  void Open() { panel_->SetActive(true); }
  void Close() { panel_->SetActive(false); }
  void UpdateView(float progress, const std::string& textWhenUnzip, const std::string& textWhenFinished);

  static std::string GetDownloadSpeedText(double bytesPerSecond);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void BuildPanel();
  void BuildDialog();
  void OpenWithFigures(bool shown);
  void ShowDownload(const Value& payload);
  void AskConsent(const Value& payload);

  std::vector<std::pair<int, MsgAction>> handlers_;
  Handle<SceneObject> panel_;
  Handle<Slider> slider_;
  Handle<Text> infoText_;
  Handle<Text> sizeText_;
  Handle<Text> versionText_;
  Handle<Text> speedText_;
  Handle<SceneObject> dialog_;
  // When the speed was last worked out, and how far the download was then.
  double curTime_ = 0;
  int64_t lastDownloadBytes_ = 0;
};

}  // namespace brenix
