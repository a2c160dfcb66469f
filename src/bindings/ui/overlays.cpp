/*
 * Exposes the UI that lies over the modules to Lua: canvas roots, message boxes, hints, the
 * marquee, the money banner, shadows and the resource bar. The managers are singletons bound
 * through Singleton, which adds instance and Clear, and the views they work with are bound as
 * ordinary classes. The money banner differs in that most of its operations can be called without
 * an object as well as on one. BindOverlays is the entry point and runs the helpers above it
 * before binding the rest.
 */
#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "bindings/write_only.h"
#include "ui/overlays/hint_ui_layer.h"
#include "ui/overlays/marquee.h"
#include "ui/overlays/message_manager.h"
#include "ui/overlays/money_banner.h"
#include "ui/overlays/resource_top_view.h"
#include "ui/overlays/shadow_manager.h"
#include "ui/roots/root_manager.h"

namespace brenix {
namespace {

void BindRoots(const LuaTable& library) {
  Singleton<RootManager>(library)
      .Method<&RootManager::CreateCanvasRoot>("CreateCanvasRoot")
      .Method<&RootManager::CreateUIRoot>("CreateUIRoot")
      .Method<&RootManager::RemoveObjByRootName>("RemoveObjByRootName")
      .Method<&RootManager::RemoveRootByName>("RemoveRootByName")
      .Method<&RootManager::RemoveRootByCanvas>("RemoveRootByCanvas")
      .Field<&RootManager::rootNameDic>("rootNameDic")
      .Field<&RootManager::rootCanvasDic>("rootCanvasDic");

  Singleton<ComUIBGMgr>(library)
      .Method<&ComUIBGMgr::init>("init")
      .Method<&ComUIBGMgr::CreateComUIBG>("CreateComUIBG")
      .Method<&ComUIBGMgr::SetComUIBG>("SetComUIBG")
      .Property<&ComUIBGMgr::Root>("Root")
      .Field<&ComUIBGMgr::comUIBG>("comUIBG");
}

void BindMessageBoxes(const LuaTable& library) {
  Singleton<MessageManager>(library)
      .Method<&MessageManager::init>("init")
      .Method<&MessageManager::PopMsgBox>("PopMsgBox")
      .Method<&MessageManager::showWarning>("showWarning")
      .Method<&MessageManager::showAlertView>("showAlertView")
      .Method<&MessageManager::FristConfirmBox>("FristConfirmBox")
      .Method<&MessageManager::SetStaticDic>("SetStaticDic")
      .Property<&MessageManager::Root>("Root");

  Class<MessageView, Behaviour>(library, "MessageView")
      .Method<&MessageView::Construct>("Construct")
      .Method<&MessageView::Hide>("Hide");

  Class<MessageBtn, Behaviour>(library, "MessageBtn")
      .Method<&MessageBtn::SetListener>("SetListener")
      .Method<&MessageBtn::SetExtraListener>("SetExtraListener")
      .Method<&MessageBtn::OnClick>("OnClick");
}

void BindHints(const LuaTable& library) {
  // The C++ enum is the nested HintType::Id, but scripts see it simply as HintType.
  Enum<HintType::Id>(library, "HintType");

  Singleton<HintUILayer>(library)
      .Method<&HintUILayer::init>("init")
      .Method<&HintUILayer::ShowHintBox>("ShowHintBox")
      .Method<&HintUILayer::ShowRewardBox>("ShowRewardBox")
      .Property<&HintUILayer::Root>("Root");

  // The ViewTweens getter returns a copy. To change one tween, a script reads the value, edits it
  // and assigns it back; editing the result alone does not alter the box.
  Class<HintBox, Behaviour>(library, "HintBox")
      .Method<&HintBox::ShowHintBox>("ShowHintBox")
      .Method<&HintBox::ShowReward>("ShowReward")
      .Property(
          "ViewTweens", [](HintBox& box) { return box.viewTweens; },
          [](HintBox& box, const ViewTweens& tweens) { box.viewTweens = tweens; });

  Singleton<Marquee>(library)
      .Method<&Marquee::init>("init")
      .Method<&Marquee::GetBannerObject>("GetBannerObject")
      .Method<&Marquee::StartLooping>("StartLooping")
      .Method<&Marquee::ShowBanner>("ShowBanner")
      .Method<&Marquee::HideBanner>("HideBanner")
      .Method<&Marquee::Play>("Play")
      .Method<&Marquee::Stop>("Stop");
}

// The banner offers an operation twice: as a static function, and as a method whose name ends in "_ins".
template <class Operation, class R, class... Args>
void BindTwice(Class<MoneyBanner, Behaviour>& binding, const char* staticName, const char* methodName,
               R (*method)(MoneyBanner&, Args...)) {
  // This form works on the banner the script calls it on, which arrives as the MoneyBanner&
  // parameter.
  binding.Method(methodName, method);
  // Looks up the instance on each call, not once at binding time. The lambda captures nothing: it
  // creates a fresh Operation and calls that, which is possible only because Operation is the type
  // of a lambda without captures. Giving one of the operations below a capture would stop this
  // from compiling.
  binding.Static(staticName, [](Args... args) { return Operation()(MoneyBanner::instance(), args...); });
}

void BindMoneyBanner(const LuaTable& library) {
  using enum Currency;
  using Self = MoneyBanner&;
  using Action = ActionDelegate;
  // MoneyBanner derives from Behaviour, so Singleton returns Class<MoneyBanner, Behaviour>, the
  // type BindTwice expects, and adds no Init. The binding is kept in a variable because the calls
  // below go on adding to it.
  auto binding = Singleton<MoneyBanner>(library);
  // These entries are not doubled: GetBannerObj_ins exists only as a method, and the part getters
  // and SetButtonsEnabled only as static functions. The icon getters ask for the same currency
  // part with "iconImg" as a second argument.
  binding.Method<&MoneyBanner::init>("init")
      .Method<&MoneyBanner::Banner>("GetBannerObj_ins")
      .Property<&MoneyBanner::Root>("Root")
      .Static("GetCoinBannerObj", [] { return MoneyBanner::instance().Part(Coin); })
      .Static("GetGemBannerObj", [] { return MoneyBanner::instance().Part(Gem); })
      .Static("GetCoinIconObj", [] { return MoneyBanner::instance().Part(Coin, "iconImg"); })
      .Static("GetGemIconObj", [] { return MoneyBanner::instance().Part(Gem, "iconImg"); })
      .Static("SetButtonsEnabled", [](bool enabled) { MoneyBanner::instance().SetButtonsEnabled(enabled); });

  // Passes each operation on in two ways: its type, for the static form, and a function pointer
  // made by the unary plus, from which BindTwice deduces the result and argument types. A bare
  // lambda would not match that pointer parameter.
  const auto twice = [&](const char* staticName, const char* methodName, auto operation) {
    BindTwice<decltype(operation)>(binding, staticName, methodName, +operation);
  };
  twice("GetBannerVisible", "GetBannerVisible_ins", [](Self self) { return self.GetBannerVisible(); });
  twice("SetBannerVisible", "SetBannerVisible_ins", [](Self self, bool visible) { self.SetBannerVisible(visible); });
  // SetCoinCount(50) from Lua calls SetCount(Coin, 50) on the current instance; SetCoin_ins with
  // 50 does the same on the banner it is called on. The method name is not just the static name
  // plus "_ins", which is why both are written out.
  twice("SetCoinCount", "SetCoin_ins", [](Self self, int64_t count) { self.SetCount(Coin, count); });
  twice("SetGemCount", "SetGem_ins", [](Self self, int64_t count) { self.SetCount(Gem, count); });
  twice("SetCoinAndGem", "SetCoinAndGem_ins", [](Self self, int64_t coinCount, int64_t gemCount) {
    self.SetCount(Coin, coinCount);
    self.SetCount(Gem, gemCount);
  });
  twice("SetCoinTipsVisible", "SetCoinTipsVisible_ins",
        [](Self self, bool shown) { self.SetTipsVisible(Coin, shown); });
  twice("SetGemTipsVisible", "SetGemTipsVisible_ins", [](Self self, bool shown) { self.SetTipsVisible(Gem, shown); });
  // Here too the names differ by more than the suffix: the static one says Clicked, the method
  // Click. Scripts depend on both spellings.
  twice("SetCoinBannerClickedCbk", "SetCoinBannerClickCbk_ins",
        [](Self self, OnClickDelegate callback) { self.SetClickCallback(Coin, callback); });
  twice("SetGemBannerClickedCbk", "SetGemBannerClickCbk_ins",
        [](Self self, OnClickDelegate callback) { self.SetClickCallback(Gem, callback); });
  // The script gives only the start point, the duration and two callbacks; the currency is fixed
  // by the name called.
  twice("PlayCoinFlyEffect", "PlayCoinFlyEffect_ins",
        [](Self self, Vec3 start, float duration, Action one, Action all) {
          self.PlayFlyEffect(Coin, start, duration, one, all);
        });
  twice("PlayGemFlyEffect", "PlayGemFlyEffect_ins", [](Self self, Vec3 start, float duration, Action one, Action all) {
    self.PlayFlyEffect(Gem, start, duration, one, all);
  });
  // Unlike the coin and gem effects, this one has no currency, so the script supplies the icon
  // name and the end point as well.
  twice("PlayOtherFlyEffect", "PlayOtherFlyEffect_ins",
        [](Self self, const std::string& icon, Vec3 start, Vec3 end, float duration, Action one, Action all) {
          self.PlayOtherFlyEffect(icon, start, end, duration, one, all);
        });
}

}  // namespace

void BindOverlays(const LuaTable& library) {
  BindRoots(library);
  BindMessageBoxes(library);
  BindHints(library);
  BindMoneyBanner(library);

  Singleton<ShadowManager>(library)
      .Method<&ShadowManager::init>("init")
      .Method<&ShadowManager::ShowShadow>("ShowShadow")
      .Method<&ShadowManager::CloseShadow>("CloseShadow")
      .Method<&ShadowManager::ClearShadow>("ClearShadow")
      .Method<&ShadowManager::CreateConsider>("CreateConsider");

  Class<ShadowView, Behaviour>(library, "ShadowView")
      .Method<&ShadowView::Show>("Show")
      .Method<&ShadowView::Close>("Close")
      .Method<&ShadowView::Recycle>("Recycle");

  // m_show has a setter but no getter: scripts can assign it, which runs SetShown, but it offers
  // them no value to read.
  Class<ConsiderView, Behaviour>(library, "ConsiderView")
      .Method<&ConsiderView::Recycle>("Recycle")
      .Property<WriteOnly, &ConsiderView::SetShown>("m_show");

  Singleton<ResourceManager>(library)
      .Method<&ResourceManager::init>("init")
      .Method<&ResourceManager::ShowResourceItemInModule>("ShowResourceItemInModule")
      .Property<&ResourceManager::TopView>("TopView");

  Class<ResourceTopView, Behaviour>(library, "ResourceTopView")
      .Method<&ResourceTopView::InitResourceTopView>("InitResourceTopView")
      .Method<&ResourceTopView::UpdateResourceTopView>("UpdateResourceTopView")
      .Field<&ResourceTopView::item0>("item0")
      .Field<&ResourceTopView::item1>("item1");
}

}  // namespace brenix
