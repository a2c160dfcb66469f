/*
 * Runs a text across a banner on the hint canvas, under the control of a script. StartLooping
 * builds the banner if there is none and then starts the script's loop; Play needs that banner and
 * fails without it. Showing, hiding and playing all kill the text's tween first.
 */
#include "ui/overlays/marquee.h"

#include "core/toolbox/tween_utils.h"
#include "engine/render/window.h"
#include "engine/scene/parts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "ui/engine_helper_ui.h"
#include "ui/overlays/hint_ui_layer.h"

namespace brenix {
namespace {

constexpr float OFFSET = 100;
// Units a second.
constexpr float ANIMATION_SPEED = 200;

}  // namespace

void Marquee::StartLooping() {
  if (!banner_) CreateBanner();
  scriptEnv_.Call("DoInit");
}

void Marquee::Stop() {
  HideBanner();
  scriptEnv_.Call("StopLooping");
}

void Marquee::Play(const std::string& content, int loop, ActionDelegate onFinished) {
  if (!text_) Fail("there is no banner before StartLooping");
  Transform& transform = text_->GetTransform();
  TweenUtils::DoKill(transform, false);
  text_->SetText(content);
  // With its centre at `edge`, the text lies wholly outside the screen. A text 400 wide on a
  // screen 1000 wide starts at 200 + 500 + 100 = 800, ends at -800, and needs 1600 / 200 = 8
  // seconds a run.
  const float edge = text_->PreferredWidth() / 2 + halfScreenWidth_ + OFFSET;
  const Vec3 position = transform.Position();
  transform.SetPosition({edge, position.y, position.z});
  Tweens::MoveWorld(transform, {-edge, position.y, position.z}, 2 * edge / ANIMATION_SPEED)
      ->SetEase(Ease::Linear)
      ->SetLoops(loop)
      ->OnComplete(std::move(onFinished));
}

void Marquee::AfterAwake() {
  halfScreenWidth_ = static_cast<float>(Shared<Window>().Width()) / 2;
  HintUILayer::instance().Root();
}

void Marquee::CreateBanner() {
  banner_ = RequireStretched("Marquee", true, &HintUILayer::instance().Root().GetTransform());
  text_ = PartOf<Label>(*banner_, "hint/nameTxt");
  HideBanner();
  scriptEnv_ = ScriptEnvironment(nullptr);
  scriptEnv_.Run("Marquee.lua", banner_->Name());
}

void Marquee::SetBannerShown(bool shown) {
  // Without a banner there is nothing to switch. Showing kills the tween just as hiding does, so
  // ShowBanner has to come before Play, or it stops the text.
  if (!text_) return;
  TweenUtils::DoKill(text_->GetTransform(), false);
  PartOf(*banner_, "hint").SetActive(shown);
}

}  // namespace brenix
