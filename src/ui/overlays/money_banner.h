// The coin and gem counters at the top of the screen, and the icons that fly into them. The banner is built when it is
// first needed; until scripts have cached its template, "MoneyBanner", every operation does nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks.h"
#include "core/singleton.h"
#include "engine/base/maths.h"

namespace brenix {

class Canvas;

enum class Currency { Coin, Gem };

class MoneyBanner : public SingletonBehaviour<MoneyBanner> {
 public:
  // Reaching the singleton to call this is what creates it.
  void init() {}
  void Clear() override;
  Canvas& Root();

  SceneObject* Banner();
  // `path` is below the counter, and empty for the counter itself.
  SceneObject* Part(Currency currency, std::string_view path = {});

  bool GetBannerVisible() { return Banner() && banner_->ActiveInHierarchy(); }
  void SetBannerVisible(bool visible);
  void SetButtonsEnabled(bool enabled);
  void SetCount(Currency currency, int64_t count);
  void SetTipsVisible(Currency currency, bool visible);
  void SetClickCallback(Currency currency, OnClickDelegate callback) { Of(currency).onClicked = std::move(callback); }

  // From a world position. `onOneFinished` comes for each icon but the last. Ignored while that counter's icons fly.
  void PlayFlyEffect(Currency currency, Vec3 startPos, float duration, ActionDelegate onOneFinished,
                     ActionDelegate onFinished);
  void PlayOtherFlyEffect(const std::string& iconName, Vec3 startPos, Vec3 endPos, float duration,
                          ActionDelegate onOneFinished, ActionDelegate onFinished);

 private:
  struct Counter {
    OnClickDelegate onClicked;
    // Where the counter belongs, between shakes.
    Vec3 home{0};
  };

  Counter& Of(Currency currency) { return counters_[static_cast<size_t>(currency)]; }
  void Build();

  Handle<SceneObject> banner_;
  std::array<Counter, 2> counters_;
};

}  // namespace brenix
