// The scrolling notice: a banner on the hint canvas, across which a text runs from right to left. "Marquee.lua" decides
// what it shows. A relaunch takes the banner, and the next StartLooping makes another.
#pragma once

#include <string>

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "core/singleton.h"

namespace brenix {

class Label;

class Marquee : public SingletonBehaviour<Marquee> {
 public:
  // Reaching the singleton to call this is what creates it.
  void init() {}
  SceneObject* GetBannerObject() const { return banner_.Get(); }

  // Fails unless the template "Marquee" is cached.
  void StartLooping();
  void Stop();

  void ShowBanner() { SetBannerShown(true); }
  void HideBanner() { SetBannerShown(false); }
  // `loop` times, or with -1 for ever.
  void Play(const std::string& content, int loop, ActionDelegate onFinished);

 private:
  void AfterAwake() override;
  void CreateBanner();
  void SetBannerShown(bool shown);

  ScriptEnvironment scriptEnv_;
  Handle<SceneObject> banner_;
  Handle<Label> text_;
  float halfScreenWidth_ = 0;
};

}  // namespace brenix
