/*
 * Drives the overlay managers, and the icon, skeleton, label and shader helpers, mostly from Lua
 * and then checks the scene they leave. Tests start the module and cache the templates they need
 * before a script builds from them. Scripts record events with note or a noting callback,
 * arguments joined by colons and notes by spaces, and Play or TakeNotes hands the record back.
 * Play also lets running work move on, so using Run instead leaves that work in progress for the
 * next step.
 */
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "tests/support/module_test.h"
#include "ui/graphics/shader_effects.h"
#include "ui/overlays/hint_ui_layer.h"

namespace brenix {
namespace {

using Overlays = ModuleTest;

// Lists direct children in sibling order, which tells what is drawn over what. Children switched
// off themselves are skipped, so a hidden box counts as gone; no active child gives an empty
// string.
std::string ChildNames(const SceneObject& parent) {
  std::vector<std::string> names;
  for (const Transform* child : parent.GetTransform().Children()) {
    if (child->Owner().ActiveSelf()) names.push_back(child->Name());
  }
  return Join(names, " ");
}

// The name alone picks a root, so another layer returns the same canvas until it is removed. The
// lists include "Unknown" because absent names must be passed over.
TEST_F(Overlays, RootsAreSharedByNameAndNeverHandedOutDead) {
  Start({});
  Cache({"ComUIBG"});
  // The scene object is fetched before Clear, since its canvas is gone afterwards while the object
  // and two of the three children stay. The repeated SetComUIBG(true) must reuse the background,
  // hence one child.
  Run(R"(local roots = Lib.RootManager.instance
         local first = roots:CreateCanvasRoot("Root", "HintLayer")
         assert(roots:CreateCanvasRoot("Root", "WarnLayer") == first and roots.rootCanvasDic[first] == "Root")
         roots:RemoveRootByCanvas(first)
         local second = roots:CreateCanvasRoot("Root", "HintLayer")
         for _ = 1, 3 do Engine.SceneObject("child").transform:SetParent(second.transform) end
         roots:RemoveObjByRootName{"Root", "Unknown"}
         roots:CreateCanvasRoot("Gone", "HintLayer")
         roots:RemoveRootByName{"Gone", "Unknown"}
         assert(not roots.rootNameDic.Gone and roots.rootCanvasDic[second] == "Root")
         local object = second.sceneObject
         roots:Clear()
         assert(object.transform.childCount == 2 and not object:GetComponent("Canvas") and not next(roots.rootNameDic))

         local background = Lib.ComUIBGMgr.instance
         background:SetComUIBG(false)
         assert(not background.comUIBG)
         background:SetComUIBG(true)
         background:SetComUIBG(true)
         assert(background.Root.transform.childCount == 1 and background.comUIBG.activeSelf))");
}

TEST_F(Overlays, AMessageBoxTakesOneClick) {
  Start({}, "boxes = Lib.MessageManager.instance boxes:StartRoutine(boxes:init())");
  // The second click goes to the confirm button in every round, so a result such as "no yes" would
  // show a box that answered twice.
  for (const auto& [control, expected] :
       {std::pair("btn_confirm", "yes"), {"btn_cancel", "no"}, {"CloseBtn", "no"}, {"MessageView/Mask", "no"}}) {
    Play("Lib.SysDelegate.showAlertView('Title', 'Text', 'No', noting 'no', 'Yes', noting 'yes')");
    EXPECT_EQ(ChildNames(Find("ButtonPanel")), "btn_cancel btn_confirm");
    // The mask is tapped near a corner because the box may cover its centre.
    const Vec2 corner(5, 5), point = control[0] == 'M' ? corner : Pointer::CentreOf(Find(control));
    Pointer::Play(Gestures::Tap(point));
    Run("Engine.SceneObject.Find('btn_confirm'):GetComponent('MessageBtn'):OnClick()");
    EXPECT_EQ(Play(""), expected) << control;
    EXPECT_EQ(ChildNames(Find("WarnRoot")), "");
  }

  // A box opened from the callback of another must survive the closing of the first. The callback
  // of Second is error, which would raise if the click on First reached it too.
  Play("boxes:showWarning('First', '', 'OK', function() boxes:showWarning('Second', '', 'OK', error) end)");
  Tap("btn_confirm");
  Play("");
  EXPECT_EQ(ChildNames(Find("WarnRoot")) + " " + TextOf("MessageView/title"), "MessageView Second");
  Run("boxes:Clear() assert(not Lib.SysDelegate.showWarning)");
}

TEST_F(Overlays, ATickedAndConfirmedQuestionIsNotAskedAgain) {
  Start(
      {},
      "function ask() Lib.MessageManager.instance:FristConfirmBox('sell', '', '', 'No', nil, 'Yes', noting 'yes') end");
  // Both rounds tap the toggle but only the second confirms. A tick left from the cancelled round
  // would be switched off by the second tap, so the box has to open unticked.
  for (const char* answer : {"btn_cancel", "btn_confirm"}) {
    Play("ask()");
    Tap("NextTog");
    Tap(answer);
  }
  // The first "yes" comes from the tap on btn_confirm, the second from ask answering at once
  // without a box.
  EXPECT_EQ(Play("ask()"), "yes yes");
  EXPECT_FALSE(SceneObject::Find("MessageView"));
  EXPECT_EQ(Play("Lib.MessageManager.instance:Clear() ask()"), "");
}

TEST_F(Overlays, ATickCountsOnlyForItsOwnQuestionAndOnlyWhenTheBoxWasConfirmed) {
  Start({}, R"(boxes = Lib.MessageManager.instance
               function ask(key, onYes) boxes:FristConfirmBox(key, key, "", "No", nil, "Yes", onYes) end
               ask("sell"))");
  Tap("NextTog");
  // Held from before the cancel so that the button can fire once more after its box has closed;
  // that late confirm must not make the tick count.
  const Handle confirm = Find("btn_confirm").GetComponent<Button>();
  Tap("btn_cancel");
  confirm->onClick();
  Play("");

  // The taps below need this box, so it also proves that the cancelled tick was not remembered.
  // Its callback asks about buy, which must not inherit the tick given to sell.
  Play("ask('sell', function() ask('buy') end)");
  Tap("NextTog");
  Tap("btn_confirm");
  Play("");
  EXPECT_EQ(Play("ask('sell', noting 'sell') ask('buy', noting 'buy')"), "sell");
}

TEST_F(Overlays, HintsPileUpWarningsReplaceEachOtherAndAllGo) {
  Start({{"Lua/ItemSlot.lua", "function BindItemValue(slot, ...) note(slot.name, ...) end"}});
  Cache({"HintBox"});
  // Of the numbered kinds, "error" replaces "warning" and the empty text shows nothing, while
  // hints of kind 0 pile up. The reward with 0 as its second argument is skipped, so only the
  // other one binds a slot.
  EXPECT_EQ(Play(R"(hints = Lib.HintUILayer.instance
                    for kind, text in ipairs{"warning", "error", ""} do hints:ShowHintBox(text, kind) end
                    hints:ShowHintBox("one", 0)
                    hints:ShowHintBox("two", 0)
                    hints:ShowRewardBox(1, 0, 5)
                    hints:ShowRewardBox(1, 2, 12))"),
            "ItemSlot:1:2:12");
  // The four are error, one, two and the reward of 12.
  EXPECT_EQ(Find("HintRoot").GetTransform().ChildCount(), 4);
  EXPECT_EQ(TextOf("hint/nameTxt") + " " + TextOf("numberTxt"), "error x12");
  RunFor(2);
  EXPECT_EQ(Find("HintRoot").GetTransform().ChildCount(), 0);
  Run("Lib.RootManager.instance:Clear() hints:Clear()");
  EXPECT_FALSE(SceneObject::Find("HintRoot"));
}

TEST_F(Overlays, TheNoticeRunsItsTextAndComesBackAfterAReset) {
  Start({{"Lua/Marquee.lua", R"(assert(self == nil)
      function DoInit() notice:ShowBanner() notice:Play("news", 2, noting "played") end
      StopLooping = noting "stopped")"}});
  Cache({"Marquee"});
  Run("notice = Lib.Marquee.instance notice:StartLooping() Lib.HintUILayer.instance:Clear() notice:StartLooping()");
  const float edge = Find("hint/nameTxt").GetComponent<Label>()->PreferredWidth() / 2 + 320 + 100;
  EXPECT_NEAR(Find("hint/nameTxt").GetTransform().Position().x, edge, 0.01);
  // A pass runs from edge to -edge at 200 units a second, and Play asked for two. A text 100 wide
  // has an edge of 50 + 320 + 100 = 470, so the passes take 1880 / 200 = 9.4 seconds and the
  // callback must still be silent at 9.3.
  RunFor(2 * 2 * edge / 200 - 0.1);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(Play(""), "played");
  EXPECT_EQ(Play("notice:Stop()"), "stopped");
}

TEST_F(Overlays, TheBannerCountsTakesClicksAndLetsIconsFlyIn) {
  Start({}, "Banner = Lib.MoneyBanner");
  Cache({"MoneyBanner", "potion"});
  Run("Banner.SetCoinAndGem(250, 7) Banner.SetGemTipsVisible(true) Banner.instance:SetGemBannerClickCbk_ins(noting "
      "'gem')");
  EXPECT_EQ(TextOf("Coin/NumTxt") + " " + TextOf("Gem/NumTxt"), "250 7");
  Tap("Gem/iconImg");
  EXPECT_EQ(Play(""), "gem:SceneObject \"Gem\"");
  // Taken before the flights, because two overlapping ones must still leave the coin where it
  // began.
  const Vec3 home = Find("Coin").GetTransform().Position();
  Run(R"(for _ = 1, 2 do Banner.PlayCoinFlyEffect({x = 0, y = 0}, 0.3, noting "one", noting "all") end
         Banner.PlayOtherFlyEffect("potion", {x = 0, y = 0}, {x = 9, y = 9}, 0.3))");
  EXPECT_EQ(Find("Fx/Other").GetComponentsInChildren<Image>().size(), 8);
  RunFor(1.5);
  EXPECT_EQ(TakeNotes(), "one one one one all");
  EXPECT_LT(glm::distance(Find("Coin").GetTransform().Position(), home), 0.01);
}

TEST_F(Overlays, TheShadowStaysJustBelowTheLatestTargetThatShows) {
  Start({}, R"(shadows = Lib.ShadowManager.instance
               Lib.EngineHelper.AddCanvas(manager.Parent.sceneObject)
               for _, name in ipairs{"a", "b", "c"} do
                 _G[name] = Lib.EngineHelper.CreateNewUIGameObject(name, manager.Parent).transform
               end)");
  // Each row starts from the state the previous one left. With b switched off, closing the shadow
  // of c passes over b to a. A further close with no target left showing does nothing, and
  // ConsiderView keeps its own place beside the shadow.
  const std::pair<const char*, const char*> story[] = {
      {"shadows:ShowShadow(a, error) shadows:ShowShadow(b) shadows:ShowShadow(c, noting 'click')", "a b ShadowView c"},
      {"b.sceneObject:SetActive(false) shadows:CloseShadow()", "ShadowView a c"},
      {"shadows:CloseShadow() shadows:CloseShadow()", "a c"},
      {"shadows:ShowShadow(c) shadows:CreateConsider(a)", "ConsiderView a ShadowView c"},
      {"Engine.SceneObject.Find('ShadowView'):GetComponent('ShadowView'):Recycle() shadows:ShowShadow(a)",
       "ConsiderView ShadowView a c"}};
  for (const auto& [source, expected] : story) {
    Run(source);
    EXPECT_EQ(ChildNames(Find("UIRoot")), expected);
    Tap("UIRoot");
  }
  EXPECT_EQ(TakeNotes(), "click");
  // The view was recycled by hand and then shown again, so the cache must not hand out that same
  // object while it is in use.
  EXPECT_EQ(Eval("Lib.ObjectCache.instance:CreateObject('ShadowView', true) ~= Engine.SceneObject.Find('ShadowView')"),
            true);
}

TEST_F(Overlays, ATopBarStillCachingAtARelaunchIsNotBuilt) {
  Start({});
  // Emptying the cache makes init wait for its template, and clearing the roots during that wait
  // plays the relaunch. When the template arrives, neither the callback nor TopView may show a
  // trace of the bar.
  Run("Lib.ObjectCache.instance:Clear() Lib.ResourceManager.instance:init(noting 'built') "
      "Lib.RootManager.instance:Clear()");
  RunFor(1);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(Eval("Lib.ResourceManager.instance.TopView"), Value());
}

TEST_F(Overlays, OfOverlappingRequestsForOneImageTheLatestHolds) {
  Start(Module("Main"), R"(manager:ResetMainModule("Main")
                           icon = Engine.SceneObject("icon") image = icon:AddComponent("Image"))");
  Play("Lib.IconData.SetIconByName(icon, 'coin')");
  // By now coin is loaded and gem is not, so gem can arrive after the later request for coin and
  // must then be dropped.
  Play(R"(Lib.IconData.SetIconByName(icon, "gem") Lib.IconData.SetIconByName(icon, "coin")
          Lib.IconData.ChangeImageMaterial(icon, "SpriteGray") Lib.IconData.ChangeImageMaterial(icon, ""))");
  const Image& image = *Find("icon").GetComponent<Image>();
  EXPECT_EQ(image.GetSprite()->Name(), "coin");
  EXPECT_FALSE(image.GetMaterial());
  Play("icon:SetActive(false) for i = 1, 2 do Lib.IconData.SetIconByName(icon, 'potion', false, i == 2) end");
  Play("icon:SetSelfAndChildrenGray(true)");
  EXPECT_EQ(image.GetSprite()->Name() + " " + image.GetMaterial()->Name(), "potion SpriteGray");
  EXPECT_TRUE(image.Owner().ActiveSelf());
}

TEST_F(Overlays, ASkeletonModelReportsItsEventsAndThenItsEnd) {
  Start({{"Test/Mage.prefab", R"({"size": 100, "SkeletonGraphic": {"skeleton": "figure"}})"}});
  Play("Lib.SkeletonHelper.CreatSkeletonModel('Mage', 'stand', manager.Parent, true, function(made) mage = made end)");
  Play("Lib.SkeletonHelper.CreatSkeletonModelWithoutCache('Mage', 'attack', nil, false, note, noting 'done')");
  // Both callbacks are error. The next PlayAnimation replaces this looping run, and must replace
  // its callbacks too, before any event is due.
  EXPECT_EQ(Play("Lib.SkeletonHelper.PlayAnimation(mage, 'attack', true, error, error)"), "");
  Run("Lib.SkeletonHelper.PlayAnimation(mage, 'attack', false, note, noting 'done')");
  RunFor(0.6);
  EXPECT_EQ(Play("mage:PlayAnimation('attack', false)"), "cast done");
  Run("Lib.SkeletonHelper.ClearSkeletonModel('', mage.sceneObject) assert(not Engine.Object.IsAlive(mage))");
}

TEST_F(Overlays, ALocalisedLabelFollowsTheLanguage) {
  Start({{"Lua/LocalizeHelper.lua", "function GetLocalStr(key) return key .. '/' .. self.Language end"},
         {"Test/Word.prefab", R"({"Text": {}, "Localize": {"key": "word"}})"}});
  Cache({"Word"});
  Play(
      "words = Lib.LocalizationHelper.instance words:init() words.Language = 'en' "
      "Lib.ObjectCache.instance:CreateObject('Word', true)");
  EXPECT_EQ(TextOf("Word"), "word/en");
  Play("words.Language = 'zh-hans'");
  EXPECT_EQ(TextOf("Word"), "word/zh-hans");
}

// The flow light finds its sprite inside an atlas from the sprite's rectangle, whenever it is enabled.
TEST_F(Overlays, AFlowLightPlacesItsBandOnTheSpriteItHasWhenEnabled) {
  Start({});
  const auto atlas = std::make_shared<Texture2D>(Bitmap(1024, 1024));
  SceneObject& light = SceneObject::Create("light");
  Image& image = light.AddComponent<Image>();
  // The rates are the rectangle over the 1024 atlas: 256 / 1024 = 0.25 wide, 128 / 1024 = 0.125
  // high and 512 / 1024 = 0.5 across. The sprite comes before the component, which reads it on
  // being enabled.
  image.SetSprite(std::make_shared<Sprite>(atlas, Rect{512, 0, 256, 128}));
  light.AddComponent<SetFlowTexMaterial>();
  Run(R"(light = Engine.SceneObject.Find("light"):GetComponent("SetFlowTexMaterial")
         assert(light.widthRate == 0.25 and light.heightRate == 0.125 and light.xOffsetRate == 0.5
                and light.yOffsetRate == 0)
         light.speed = 5)");
  image.SetSprite(std::make_shared<Sprite>(atlas, Rect{0, 256, 1024, 512}));
  Run(R"(light.enabled = false light.enabled = true
         assert(light.widthRate == 1 and light.heightRate == 0.5 and light.xOffsetRate == 0 and light.yOffsetRate == 0.25))");
  const Material& material = *image.GetMaterial();
  EXPECT_EQ(material.GetFloat("_HeightRate"), 0.5f);
  EXPECT_EQ(material.GetFloat("_YOffset"), 0.25f);
  EXPECT_EQ(material.GetFloat("_MoveSpeed"), 5);
  EXPECT_EQ(material.GetColor("_FlowlightColor"), (Color{124 / 255.0f, 124 / 255.0f, 124 / 255.0f}));
}

TEST_F(Overlays, TheShadersGreyTurnLightAndBlurWhatIsDrawn) {
  Shared<Window>().Open();
  Start({{"Test/Swatches.prefab", R"({"anchor": "fill",
      "/grey": {"at": [-200, 0], "Image": {"color": "#ff0000", "material": "SpriteGray"}},
      "/hue": {"size": 200, "Image": {"color": "#ff0000", "material": "SpriteHue"}, "HueEditor": {"m_Hue": 120}},
      "/light": {"at": [200, 0], "Image": {"sprite": "plate", "color": "#000000"},
                 "SetFlowTexMaterial": {"shader": "flow_light", "speed": 100}},
      "/blurred": {"active": false, "RawImage": {}}})"}});
  Cache({"Swatches", "blur"});
  Run("Lib.ObjectCache.instance:CreateObject('Swatches', true, manager.Parent)");
  RunFrame();
  const auto pixel = [](int x) { return CaptureScreen().At(320 + x, 568); };
  EXPECT_EQ(pixel(-200), (Color32{76, 76, 76}));
  EXPECT_EQ(pixel(0), (Color32{0, 255, 0}));
  // The plate is black, so any red comes from the band, which is over this pixel only part of the
  // time. Twenty frames of 0.05 seconds follow it for one second and keep the peak.
  int brightest = 0;
  for (int step = 0; step < 20; ++step) RunFrame(0.05), brightest = std::max<int>(brightest, pixel(200).r);
  EXPECT_GT(brightest, 60);

  bool captured = false;
  TextureRender::instance().RendererScreen(Find("Swatches").GetComponentInChildren<RawImage>(true),
                                           [&] { captured = true; });
  RunFrames(2);
  EXPECT_TRUE(captured);
  // The hue square is 200 wide, so x = 100 is its right edge. Blurring mixes its green of 255 with
  // what lies beside it, giving a value in between.
  EXPECT_THAT(pixel(100).g, testing::AllOf(testing::Gt(60), testing::Lt(200)));
}

}  // namespace
}  // namespace brenix
