// The coin and gem counters on the hint canvas, and the icons that fly into them. The banner is built when it is first
// needed; while its template is not cached, operations do nothing. Scripts also reach each "_ins" operation through
// the class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/callbacks.h"
#include "core/singleton.h"
#include "engine/ui/canvas.h"

namespace brenix {

class StyledText;

class MoneyBanner : public SingletonBehaviour<MoneyBanner> {
 public:
  // Reaching the banner to call this is what creates it.
  void init() {}
  Canvas& Root();

  SceneObject* GetBannerObj_ins();
  static SceneObject* GetCoinBannerObj() { return instance().Part("Coin"); }
  static SceneObject* GetGemBannerObj() { return instance().Part("Gem"); }
  static SceneObject* GetCoinIconObj() { return instance().Part("Coin/iconImg"); }
  static SceneObject* GetGemIconObj() { return instance().Part("Gem/iconImg"); }

  bool GetBannerVisible_ins();
  void SetBannerVisible_ins(bool visible);
  void SetCoin_ins(int64_t count) { SetCount(coin_, count); }
  void SetGem_ins(int64_t count) { SetCount(gem_, count); }
  void SetCoinAndGem_ins(int64_t coinCount, int64_t gemCount);
  void SetCoinTipsVisible_ins(bool visible) { SetTipsVisible(coin_, visible); }
  void SetGemTipsVisible_ins(bool visible) { SetTipsVisible(gem_, visible); }

  void SetCoinBannerClickCbk_ins(OnClickDelegate callback) { coin_.onClicked = std::move(callback); }
  void SetGemBannerClickCbk_ins(OnClickDelegate callback) { gem_.onClicked = std::move(callback); }
  static void SetButtonsEnabled(bool enabled);

  // From a world position. `onOneFinished` runs for every icon but the last. The first two do nothing while their
  // icons still fly.
  void PlayCoinFlyEffect_ins(Vec3 startPos, float duration, ActionDelegate onOneFinished, ActionDelegate onFinished);
  void PlayGemFlyEffect_ins(Vec3 startPos, float duration, ActionDelegate onOneFinished, ActionDelegate onFinished);
  void PlayOtherFlyEffect_ins(const std::string& iconName, Vec3 startPos, Vec3 endPos, float duration,
                              ActionDelegate onOneFinished, ActionDelegate onFinished);

  void Clear() override;

 private:
  struct Counter {
    Handle<Transform> part;
    Handle<StyledText> text;
    Handle<SceneObject> tips;
    std::vector<Handle<Transform>> effects;
    Vec3 iconPosition{0};
    // Where the part rests between shakes.
    Vec3 partPosition{0};
    OnClickDelegate onClicked;
  };

  struct Shake {
    float strength;
    float seconds;
    int vibrato;
  };

  void Build();
  void BindCounter(Counter& counter, const std::string& partName, const std::string& effectsPath);
  SceneObject* Part(const std::string& path);
  void SetCount(Counter& counter, int64_t count);
  void SetTipsVisible(Counter& counter, bool visible);
  void FlyInto(Counter& counter, Shake shake, Vec3 startPos, float duration, ActionDelegate onOneFinished,
               ActionDelegate onFinished);

  Handle<SceneObject> banner_;
  Counter coin_;
  Counter gem_;
  std::vector<Handle<Transform>> otherEffects_;
};

}  // namespace brenix
