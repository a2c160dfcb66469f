/*
 * Plays the tutorial in a running game, from guide table rows to the taps, texts and server
 * requests they lead to. StartGuide takes the rows, and in some tests content files to go with
 * them; a test then taps the mask or a control and lets the game run on with Play. Showing tells
 * what is on view: a step or hint, "mask" while the game is blocked without one, or "free" when it
 * is not blocked. TakeNotes and TakeReports hand over what the scripts noted and what the server
 * was told, and use it up, so an expectation covers only what came since the last one.
 */
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/ui/controls/input_field.h"
#include "features/guide/guide_manager.h"
#include "features/guide/guide_view.h"
#include "net/http/request_names.h"
#include "tests/features/guide_test.h"
#include "tests/support/pointer.h"
#include "tools/pack/packer.h"

namespace brenix {
namespace {

class Tutorial : public GuideTest {
 protected:
  void TapMask() { Tap("GuideChat/mask"); }

  // "group:step step group:step "
  static std::string Outline(int moduleId) {
    std::string outline;
    // Walks groups and steps in the manager's own order, so the text shows how both were sorted.
    // The module has to be loaded: CheckModule gives a false value for one that is not, and the
    // result is dereferenced here.
    for (const GuideGroup& group : GuideManager::instance().CheckModule(moduleId)->groups) {
      outline += fmt::format("{}:", group.groupId);
      for (const GuideStepPtr& step : group.stepItems) outline += fmt::format("{} ", step->id);
    }
    return outline;
  }
};

TEST_F(Tutorial, EveryKindOfStepIsPlayedAndReported) {
  StartGuide({{{"id", "1"}, {"charAnimation", "1"}, {"actionScript", "Before"}, {"afterActionScript", "After"}},
              {{"id", "2"}, {"button", "Ask"}, {"shadow", "1"}, {"charPos", "2"}},
              {{"id", "3"}, {"button", "Name"}, {"keyStep", "1"}, {"charPos", "3"}},
              {{"id", "4"}, {"list", "Shelf,1"}, {"button", "Buy"}, {"charPos", "4"}},
              {{"id", "5"}, {"group", "2"}, {"button", "Card"}, {"button2", "Tray"}},
              {{"id", "6"}, {"group", "2"}, {"autoFinishWhenViewChanged", "1"}, {"pauseGuide", "1"}, {"charPos", "0"}},
              {{"id", "7"}, {"group", "2"}, {"view", "Board"}},
              {{"id", "8"}, {"module", "2"}, {"view", "Board"}}});
  // Step 1 names no button, so a tap anywhere ends it. The mask takes this one: the notes below
  // hold no OnGoClick.
  Pointer::Tap(AwaitObject("Go"));
  EXPECT_EQ(TakeNotes(), "Before After");
  // A report reads as step(module=state: a state for each group). State 0 is untouched, 1 begun
  // and 2 finished, and a star marks a group whose key step is done. Here module 1 is begun, its
  // first group too, and its second is untouched.
  EXPECT_EQ(TakeReports(1), "1(1=1: 1 0)");

  // Step 2 has a button, so a tap on the mask beside it must not end the step.
  TapMask();
  EXPECT_EQ(Showing(), "2");
  Tap("Ask");
  AwaitServer([&] { return !server.Game().Requests("ask").empty(); });
  EXPECT_THAT(server.Game().Requests("ask")[0].headers,
              testing::IsSupersetOf({testing::Pair("guiding", "True"), testing::Pair("guideId", "2")}));

  Tap("Name");
  Pointer::Play(Gestures::Type("Ann"));
  // Tapping the field does not end its step, typing does not either; the hint only goes away. The
  // step ends when the entry does, here with the line break.
  EXPECT_EQ(Showing(), "mask");
  Pointer::Play(Gestures::Type("\n"));
  EXPECT_EQ(AwaitObject("Name").GetComponent<InputField>()->GetText(), "Ann");
  EXPECT_EQ(TakeReports(2), "3(1=1: 1* 0) 3(1=1: 1* 0)");

  // The index in "Shelf,1" counts from zero and so means the second item. The mask swallows the
  // tap on the first, which is why OnShelfBuyClick is noted just once.
  Tap("first/Buy");
  EXPECT_EQ(Showing(), "4");
  Tap("second/Buy");

  const SceneObject& card = AwaitObject("Card");
  // Two buttons in one row make a drag step, which ends when the first is dropped on the second.
  Pointer::Drag(card, Pointer::CentreOf(AwaitObject("Tray")) - Pointer::CentreOf(card));
  EXPECT_EQ(TakeNotes(), "OnShelfBuyClick OnCardBeginDrag OnTrayDrop OnCardEndDrag");
  EXPECT_EQ(TakeReports(2), "4 5");

  EXPECT_EQ(Showing(), "mask");
  // Any view change ends step 6. Step 7 wants the Board, which is not open yet, so the game is
  // left free until it is.
  Play("school:OpenView('Popup', 'SchoolModel', true)");
  EXPECT_EQ(Showing(), "free");
  Play("school:OpenView('Board', 'SchoolModel', true)");
  EXPECT_EQ(Showing(), "7");
  TapMask();
  EXPECT_EQ(Showing(), "8");
  EXPECT_EQ(TakeReports(2), "7 7(1=2: 2* 2)");
  TapMask();
  EXPECT_EQ(TakeReports(2), "8(2=1: 2) 8(2=2: 2)");
  Tap("Go");
  Play();
  EXPECT_EQ(TakeNotes(), "OnGoClick");
}

TEST_F(Tutorial, AfterARestartOnlyKeyStepsCount) {
  StartGuide({{{"id", "1"}, {"keyStep", "1"}},
              {{"id", "2"}, {"group", "2"}, {"keyStep", "1"}},
              {{"id", "3"}, {"group", "2"}},
              {{"id", "4"}, {"group", "3"}},
              {{"id", "5"}, {"group", "4"}, {"keyStep", "1"}},
              {{"id", "6"}, {"group", "4"}}});
  TapMask();
  TapMask();
  // Step 1 is all of group 1, hence 2*. Group 2 still has step 3 to come, hence 1*.
  EXPECT_EQ(TakeReports(2), "1(1=1: 2* 0 0 0) 2(1=1: 2* 1* 0 0)");

  LogIn();
  // Group 2 goes from 1* to 2* without step 3 being played, since its key step was done before the
  // login. Group 3 had no step done, so step 4 is played.
  for (const char* step : {"1", "4", "5"}) {
    EXPECT_EQ(Showing(), step);
    TapMask();
  }
  EXPECT_EQ(TakeReports(3), "1(1=1: 2* 2* 0 0) 4 5(1=1: 2* 2* 2 1*)");

  LogIn();
  // Group 4 stands at 1* with step 6 unplayed, which is enough: after another login no step is
  // left to show.
  Play("guide:UpdatePlayer(99, 9)");
  EXPECT_EQ(Showing(), "free");
}

TEST_F(Tutorial, ARelaunchOrAResetInTheMiddleOfAStepStartsAfresh) {
  StartGuide({{{"id", "1"}}, {{"id", "2"}, {"button", "Name"}}});
  TapMask();
  TakeReports(1);
  Run("Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_ReLaunch)");
  Tap("start/tap");
  AwaitScripts(2);
  // An empty answer names no finished group, so the tutorial has to begin with step 1.
  server.Game().Script(RequestName::kCheckGuide, ReplyWith(CheckGuideResp()));
  EnterSchool();
  EXPECT_EQ(Showing(), "1");

  TapMask();
  Tap("Name");
  // The reset comes in the middle of a text entry, and ViewChanged starts the tutorial again at
  // step 1. One tap must then lead to step 2, with nothing left over from the entry.
  Play("guide:Clear() guide:ViewChanged()");
  TapMask();
  EXPECT_EQ(Showing(), "2");
}

TEST_F(Tutorial, TheTapOnTheMaskThatEndsATextEntryIsNoAnswerToTheNextStep) {
  StartGuide({{{"id", "1"}, {"button", "Name"}}, {{"id", "2"}}});
  Tap("Name");
  Pointer::Play(Gestures::Type("Ann"));
  // This one tap ends the entry, keeps its text and finishes step 1. It must not count for step 2
  // as well, which any tap would end.
  TapMask();
  EXPECT_EQ(AwaitObject("Name").GetComponent<InputField>()->GetText(), "Ann");
  EXPECT_EQ(Showing(), "2");
  TapMask();
  EXPECT_EQ(Showing(), "free");
}

TEST_F(Tutorial, StepsWaitForTheirConditions) {
  StartGuide({{{"id", "1"}, {"condScript", "Ready"}, {"endCondScript", "Ready"}, {"afterActionScript", "After"}},
              {{"id", "2"}, {"button", "Go"}, {"notifyCondScript", "Ready"}, {"keyStep", "1"}},
              {{"id", "3"}, {"list", "Shelf,2"}}});
  EXPECT_EQ(Showing(), "mask");
  Play("ready = true");
  EXPECT_EQ(Showing(), "1");

  Run("ready = false");
  // Both taps fall while the end condition is unmet. The After script must still run once, when
  // the condition comes true.
  TapMask();
  TapMask();
  EXPECT_EQ(Showing(), "mask");
  Play("ready = true");
  EXPECT_EQ(TakeNotes(), "After");

  Run("ready = false");
  // The notify condition holds back the report and the next step, not the click: the game gets
  // OnGoClick at once.
  Tap("Go");
  Play("guide:ViewChanged()");
  EXPECT_EQ(TakeNotes(), "OnGoClick");
  EXPECT_EQ(Showing(), "mask");
  EXPECT_EQ(TakeReports(1), "1(1=1: 1)");
  Play("ready = true");
  EXPECT_EQ(TakeReports(1), "2(1=1: 1*)");
  EXPECT_EQ(Showing(), "3");
  // Index 2 lies past the last item of the shelf. The step is shown all the same, without a hand,
  // and the error is logged.
  EXPECT_FALSE(SceneObject::Find("GuideChat/hand"));
  ExpectError("index > grid children count");
}

TEST_F(Tutorial, TheMaskGivesWayToAViewThatMustBeClosedFirst) {
  // Reward opens the popup from the callback of a caching job, not directly. Step 2 waits until
  // neither Board nor Popup is active, and the mask must be off meanwhile or the player could not
  // close the popup.
  StartGuide({{{"id", "1"}, {"afterActionScript", "Reward"}}, {{"id", "2"}, {"waitDeactiveView", "Board,Popup"}}},
             {{"Prize/Prize.svg", SvgPicture()}, {"Lua/Desk.lua", R"(
                function Reward()
                  local function show() school:OpenView("Popup", "SchoolModel", false, true) end
                  Lib.ObjectCache.instance:CacheAssets(false, "prize", nil, show, {"Prize"})
                end)"}});
  TapMask();
  Play();
  EXPECT_EQ(Showing(), "free");
  Play("school:HideView('Popup', true)");
  EXPECT_EQ(Showing(), "2");
}

TEST_F(Tutorial, AScriptMayResetTheTutorialFromAnyHook) {
  for (const char* column : {"condScript", "actionScript", "endCondScript", "afterActionScript", "notifyCondScript"}) {
    SCOPED_TRACE(column);
    // Reset returns true so that the condition columns count as met and the step would go on if
    // the reset did not stop it.
    StartGuide({{{"id", "1"}}, {{"id", "2"}, {"button", "Go"}, {column, "Reset"}}},
               {{"Lua/Desk.lua", "function Reset() guide:Clear() return true end"}});
    TapMask();
    Tap("Go");
    Play();
    EXPECT_EQ(Showing(), "free");
    Play("guide:ViewChanged()");
    EXPECT_EQ(Showing(), "1");
    // Later rounds get an empty progress from the server, so each of them begins with nothing
    // finished.
    server.Game().On(RequestName::kCheckGuide, [](const auto&) { return ReplyWith(CheckGuideResp()); });
  }
}

TEST_F(Tutorial, AModuleWaitsForItsSystemToBeUnlocked) {
  StartGuide({{{"id", "1"}, {"sys", "1"}}});
  // System 2 opens at level 10 or at VIP 3, system 3 at level 10, and system 1 needs both. So (9,
  // 2) opens none, (4, 3) opens 2, and (10, 2) opens 2 and 3 but not yet the one that the step
  // waits for.
  Run(R"(local function open(level, vip)
           guide:UpdatePlayer(level, vip)
           local systems = ""
           for sys = 1, 5 do systems = systems .. (guide:IsOpen(sys) and sys or "") end
           return systems
         end
         assert(open(9, 2) == "" and open(4, 3) == "2" and open(10, 2) == "23"))");
  EXPECT_EQ(Showing(), "free");
  Play("guide:UpdatePlayer(10, 3)");
  EXPECT_EQ(Showing(), "1");
  Run("guide:StopGuide()");
  EXPECT_EQ(Showing(), "free");
}

TEST_F(Tutorial, SwitchedOffItAsksAndShowsNothing) {
  for (const char* value : {"2", "on"}) {
    StartGuide({{{"id", "1"}}}, {{"Tables/Constant.csv", fmt::format("name,val\nisGuideTrue,{}\n", value)}});
    Play("guide:UpdatePlayer(5, 5)");
    EXPECT_EQ(Showing(), "free");
    EXPECT_TRUE(server.Game().Requests(RequestName::kCheckGuide).empty());
  }
}

TEST_F(Tutorial, ABrokenOrMissingOverlayLeavesTheGamePlayable) {
  StartGuide({{{"id", "1"}}}, {{"Guide/GuideChat.prefab", R"({"anchor": "fill", "Image": {}})"}});
  ExpectError("GuideChat");
  Tap("Go");
  EXPECT_EQ(TakeNotes(), "OnGoClick");

  std::filesystem::remove(ContentFolder() + "/Sources/Product/Guide/GuideChat.prefab");
  // The package is built anew so that the removal of the template reaches the game at the next
  // login.
  BuildPackage(ContentFolder(), PackageFolder(), kTestContentKey);
  LogIn();
  EXPECT_TRUE(Contains(TakeErrors(), "The tutorial cannot run without the template"));
  Tap("Go");
  EXPECT_EQ(TakeNotes(), "OnGoClick");
}

TEST_F(Tutorial, AStepWhoseViewIsDestroyedLetsGoOfTheGame) {
  StartGuide({{{"id", "1"}, {"condScript", "Ready"}}});
  EXPECT_EQ(Showing(), "mask");
  // Ready stays unmet, so without its view the step would hold the mask up for good.
  AwaitObject("Desk").DestroyNow();
  Play();
  EXPECT_EQ(Showing(), "free");
}

TEST_F(Tutorial, TheOverlayFramesItsTargetAndShowsADrag) {
  StartGuide({{{"id", "1"}, {"button", "Go"}, {"shadow", "1"}}});
  const auto rect = [&](const std::string& path) -> LayoutRect& { return AwaitObject(path).GetLayoutRect(); };
  // Gives a point of a rectangle in its parent's space, with side running from (0, 0) at the lower
  // left to (1, 1) at the upper right. With a central pivot and a size of 150 by 100, (1, 1) lies
  // (75, 50) from the position. Points compare only between rectangles under one parent.
  const auto corner = [&](const std::string& path, Vec2 side) {
    return Vec2(rect(path).LocalPosition()) + (side - rect(path).Pivot()) * rect(path).Size();
  };
  EXPECT_EQ(rect("hand/button").Size(), Vec2(150, 100));
  EXPECT_EQ(corner("shadow/hole", {0.5, 0.5}), Vec2(100, 450));
  EXPECT_EQ(corner("shadow/left", {1, 1}), corner("shadow/hole", {0, 1}));
  EXPECT_EQ(corner("shadow/right", {0, 0}), corner("shadow/hole", {1, 0}));
  EXPECT_EQ(corner("shadow/top", {0, 0}).y, corner("shadow/hole", {0, 1}).y);
  EXPECT_EQ(corner("shadow/bottom", {0, 1}).y, corner("shadow/hole", {0, 0}).y);

  GuideView& overlay = *AwaitObject("GuideChat").GetComponent<GuideView>();
  overlay.ShowHint(GuideAnimationType::Born, GuideCharPosType::Right, "Hello", 0, nullptr, nullptr);
  // The tap comes before the hint's text is up. It must neither reach the Go button nor dismiss
  // the hint.
  Pointer::Tap(AwaitObject("Go"));
  EXPECT_EQ(Showing(), "mask");
  Play();
  EXPECT_EQ(Showing(), "Hello");
  EXPECT_EQ(TakeNotes(), "");

  rect("Card").SetSizeDelta({0, 50});
  for (const Vec2 way : {Vec2(300, 0), Vec2(0, -200), Vec2(0, 300), Vec2(-5, 300)}) {
    const Vec2 start = rect("Card").Position();
    rect("Tray").SetPosition({start + way, 0});
    overlay.ShowHint({}, {}, "", 0, &AwaitObject("Card"), &AwaitObject("Tray"));
    // The hand covers the whole way in one second. For a way of (300, 0) it is 120 along after 0.4
    // s, 240 after 0.8 s, and at 1.2 s back at the start.
    for (const float fraction : {0.4f, 0.8f, 0.0f}) {
      RunFrame(0.4);
      EXPECT_LT(glm::distance(Vec2(rect("dragHand").Position()), start + way * fraction), 0.01);
    }
  }
  EXPECT_EQ(rect("endDrag").Size(), Vec2(100));
}

TEST_F(Tutorial, TheTableIsSortedAndEqualStepsKeepTheirOrder) {
  StartGuide({{{"id", "5"}, {"module", "2"}, {"order", "2147483647"}},
              {{"id", "3"}, {"group", "4"}, {"keyStep", "2"}},
              {{"id", "9"}, {"module", "2"}, {"order", "-2147483648"}},
              {{"id", "7"}, {"module", "2"}, {"order", "-2147483648"}},
              {{"id", "8"}, {"module", "2"}, {"group", "-1"}}});
  EXPECT_EQ(Showing(), "3");
  // Group -1 comes before the default group 1. Steps 9 and 7 share the lowest order and keep their
  // table order, and 5 has the highest. With these extremes, comparing by subtraction would
  // overflow.
  EXPECT_EQ(Outline(2), "-1:8 1:9 7 5 ");
  // A keyStep of 2 does not make a key step. The index is a place in the list: the group found
  // there has the id 4.
  EXPECT_FALSE(GuideManager::instance().CheckModule(1)->groups[0].HasKeyStep());
}

TEST_F(Tutorial, AMalformedRowIsNamedAndNothingIsLoaded) {
  // An id that is no number is quoted as it stands, since the row has no other name; a fraction
  // and a list without an index are refused too. The sound row 1 must not be loaded either.
  const std::pair<Rows::value_type, const char*> cases[] = {{{{"id", "two"}}, "row two, column id"},
                                                            {{{"id", "2"}, {"order", "1.5"}}, "row 2, column order"},
                                                            {{{"id", "2"}, {"list2", "Shelf"}}, "row 2, column list2"}};
  for (const auto& [row, error] : cases) {
    StartGuide({{{"id", "1"}}, row});
    ExpectError(error);
    EXPECT_FALSE(GuideManager::instance().CheckModule(1));
    EXPECT_EQ(Showing(), "free");
  }
}

}  // namespace
}  // namespace brenix
