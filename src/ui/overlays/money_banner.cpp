/*
 * Drives the coin and gem counters and the icons that fly over them, on the canvas of HintUILayer.
 * Callers go through Banner, which builds the banner on demand and gives null while that fails, so
 * each operation tests it before it touches a part. Build also notes where each counter rests and
 * connects its button; the flights use that position to shake the counter when an icon lands.
 */
#include "ui/overlays/money_banner.h"

#include "core/toolbox/engine_helper_animations.h"
#include "core/toolbox/engine_helper_values.h"
#include "engine/render/window.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/parts.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "ui/engine_helper_ui.h"
#include "ui/graphics/icon_data.h"
#include "ui/overlays/hint_ui_layer.h"
#include "widgets/controls/button_brenix.h"

namespace brenix {
namespace {

struct CounterLook {
  const char* part;
  const char* effects;
  float shakeStrength;
  float shakeSeconds;
  int vibrato;
};

constexpr std::array kCurrencies{Currency::Coin, Currency::Gem};

// The looks are static, so the shake callback in PlayFlyEffect can hold a reference to one long
// after the call has returned.
const CounterLook& LookOf(Currency currency) {
  static constexpr CounterLook kCoin{"Coin", "Fx/Coins", 10, 0.1f, 40}, kGem{"Gem", "Fx/Gems", 3, 0.5f, 8};
  return currency == Currency::Coin ? kCoin : kGem;
}

// Screens more than twice as tall as they are wide have a notch.
constexpr float kNotchHeight = 30;
constexpr size_t kOtherIcons = 8;

}  // namespace

void MoneyBanner::Clear() {
  if (banner_) banner_->DestroyNow();
  // This drops the click callbacks as well as the positions. Build finds the positions again, but
  // the callbacks have to be set anew.
  counters_ = {};
}

Canvas& MoneyBanner::Root() { return HintUILayer::instance().Root(); }

SceneObject* MoneyBanner::Banner() {
  if (!banner_) Build();
  return banner_.Get();
}

SceneObject* MoneyBanner::Part(Currency currency, std::string_view path) {
  return Banner() ? &PartOf(PartOf(*banner_, LookOf(currency).part), path) : nullptr;
}

void MoneyBanner::SetBannerVisible(bool visible) {
  if (Banner()) banner_->SetActive(visible);
}

void MoneyBanner::SetButtonsEnabled(bool enabled) {
  if (!Banner()) return;
  for (const Currency currency : kCurrencies) PartOf<ButtonBrenix>(*Part(currency), "").SetInteractable(enabled);
}

void MoneyBanner::SetCount(Currency currency, int64_t count) {
  if (!Banner()) return;
  PartOf<Label>(*Part(currency), "NumTxt").SetText(EngineHelper::GetValueAbbreviation(count).value_or(""));
}

void MoneyBanner::SetTipsVisible(Currency currency, bool visible) {
  if (Banner()) Part(currency, "NewFlag")->SetActive(visible);
}

void MoneyBanner::PlayFlyEffect(Currency currency, Vec3 startPos, float duration, ActionDelegate onOneFinished,
                                ActionDelegate onFinished) {
  if (!Banner()) return;
  const CounterLook& look = LookOf(currency);
  const std::vector<Transform*> icons = PartOf(*banner_, look.effects).GetTransform().Children();
  // The first icon stands for the whole group. While it is moving, another call is dropped
  // entirely, and neither of its callbacks runs.
  if (!icons.empty() && Shared<TweenPlayer>().IsTweening(icons.front())) return;

  Transform& counter = Part(currency)->GetTransform();
  // Icons can land faster than a shake ends. Without the return to `home`, a new shake would start
  // from a displaced position, and the counter would drift away bit by bit.
  const auto shake = WhileAlive(&counter, [&counter, &look, home = Of(currency).home, onOneFinished] {
    counter.SetLocalPosition(home);
    EngineHelper::ShakeUIItem(counter, 0, look.shakeStrength, look.shakeSeconds, look.vibrato);
    onOneFinished();
  });
  const Vec3 destination = Part(currency, "iconImg")->GetTransform().Position();
  EngineHelper::FlyCurve(icons, startPos, destination, duration, shake, std::move(onFinished));
}

void MoneyBanner::PlayOtherFlyEffect(const std::string& iconName, Vec3 startPos, Vec3 endPos, float duration,
                                     ActionDelegate onOneFinished, ActionDelegate onFinished) {
  if (!Banner()) return;
  Transform& pool = PartOf(*banner_, "Fx/Other").GetTransform();
  std::vector<Transform*> icons = pool.Children();
  // An active icon counts as in use by an earlier flight, so flights may overlap here, unlike
  // those of the counters.
  std::erase_if(icons, [](const Transform* icon) { return icon->Owner().ActiveSelf(); });
  // Resizing cuts off surplus icons or pads the list with null, and each null becomes a clone
  // below. With ten icons in the pool and three of them active, seven are left, one null is added,
  // and the pool grows to eleven.
  icons.resize(kOtherIcons);
  for (Transform*& icon : icons) {
    // The first child is the model for clones, so the template must have at least one icon here.
    if (!icon) icon = &Clone(pool.GetChild(0).Owner(), {.parent = &pool}).GetTransform();
    icon->Owner().SetActive(true);
    IconData::SetIconByName(&icon->Owner(), iconName, false, false);
  }
  EngineHelper::FlyCurve(icons, startPos, endPos, duration, std::move(onOneFinished), std::move(onFinished));
}

void MoneyBanner::Build() {
  banner_ = CreateStretched("MoneyBanner", true, &Root().GetTransform());
  if (!banner_) return;
  const Window& window = Shared<Window>();
  // A screen of 1000 by 2100 moves the banner down by 30, since 2100 is more than 2000. One of
  // exactly 1000 by 2000 leaves it at 0.
  banner_->GetLayoutRect().SetAnchoredPosition({0, window.Height() > 2 * window.Width() ? -kNotchHeight : 0});
  for (const Currency currency : kCurrencies) {
    auto& button = PartOf<ButtonBrenix>(*banner_, LookOf(currency).part);
    Of(currency).home = button.GetTransform().LocalPosition();
    // The callback is looked up at the click, so SetClickCallback works before and after the
    // banner is built.
    button.onClick = WhileAlive(this, [this, currency](SceneObject* sender) { Of(currency).onClicked(sender); });
  }
}

}  // namespace brenix
