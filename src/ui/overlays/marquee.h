// The scrolling notice on the hint canvas. "Marquee.lua" decides what it shows and when. Until StartLooping has made
// the banner, the other operations do nothing.
#pragma once

#include <string>

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "core/singleton.h"

namespace brenix {

class StyledText;

class Marquee : public SingletonBehaviour<Marquee> {
 public:
  // How far beyond the screen's edge the text starts and ends, and its speed in units a second.
  static constexpr float OFFSET = 100;
  static constexpr float ANIMATION_SPEED = 200;

  // Reaching the notice to call this is what creates it.
  void init() {}
  SceneObject* GetBannerObject() const { return banner_.Get(); }

  void StartLooping();
  void Stop();
  // Both stop the text where it is.
  void ShowBanner() { SetBannerShown(true); }
  void HideBanner() { SetBannerShown(false); }
  // Runs the text across the screen `loop` times, or for ever with -1.
  void Play(const std::string& content, int loop, ActionDelegate onFinished);

 private:
  void AfterAwake() override;
  void CreateBanner();
  void SetBannerShown(bool shown);

  ScriptEnvironment scriptEnv_;
  Handle<SceneObject> banner_;
  Handle<SceneObject> textParentObj_;
  Handle<StyledText> text_;
  float halfScreenWidth_ = 0;
};

}  // namespace brenix
