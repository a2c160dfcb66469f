// Relaunches at bad moments and a bad network. Each must leave a game that can be played.
#include <atomic>

#include "content/cache/object_cache.h"
#include "core/messages/sys_delegate.h"
#include "engine/assets/asset_kind.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "script/lua_state.h"
#include "tests/support/game_test.h"
#include "tools/pack/packer.h"

namespace brenix {
namespace {

// Longer than any time-out, and than a system dialog stays when nobody attends to it.
constexpr double kLongWait = 61;

// The game opens on the porch, whose button counts its taps. The cellar is entered only when `enter` is called.
const ContentFiles kGame = {
    {"config.json", R"({"timeout": 60})"},
    {"Tables/Constant.csv", "name,val\nisGuideTrue,0\n"},
    {"Tables/UIOpenBase.csv", "id,conditionType,level,vipLevel,isOpen\n0,0,0,0,1\n"},
    {"Tables/Guide.csv",
     "id,module,group,view,charPos,charText,button\n1,1,1,PorchView,1,Hello,\n"
     "2,1,1,PorchView,1,Knock,Knock\n"},
    {"Lua/launcher.lua", R"(
      _G.http, _G.manager, _G.guide = Lib.HttpBehaviour.instance, Lib.ModuleManager.instance, Lib.GuideManager.instance
      function _G.ask(channel, name)
        _G.answer = nil
        http[channel](http, name, Lib.LuaHttpParam.CreateHttpParam(name), function(reply) _G.answer = reply.bytes end,
                      true, true)
      end
      function DoInit()
        Engine.Object.Destroy(Engine.SceneObject.Find("start"))
        http:SetGameHttpServerURL(http.serverURL)
        manager.Parent = Lib.RootManager.instance:CreateCanvasRoot("UIRoot", "UILayer").transform
        Lib.MsgCenter.Subscribe(99, function() end)
        Lib.ResTableContainer.instance:initTables(function()
          guide:Init()
          guide:Clear()
          manager:ResetMainModule("Porch", function() _G.launches = (launches or 0) + 1 end)
        end)
      end)"},
    {"Lua/Porch.lua", R"(
      function AssetNames() return {"PorchView", "sound_hint"} end
      function OnEnter(_, entered) self:OpenView("PorchView", "PorchModel", false) entered() end)"},
    {"Lua/PorchModel.lua", ""},
    {"Lua/PorchView.lua", "function OnKnockClick() _G.knocked = true end"},
    {"Porch/PorchView.prefab", R"({"anchor": "fill", "/Knock": {"at": [0, 450], "Image": {}, "ButtonBrenix": {}}})"},
    {"Stores/crate.txt", "old"},
    {"Lua/Cellar.lua", R"(
      function AssetNames() return {"CellarView"} end
      function OnEnter(_, entered) _G.enter = entered end)"},
    {"Cellar/CellarView.prefab", R"({"anchor": "fill", "Image": {}})"}};

// Switches on the tutorial that kGame switches off.
const ContentFiles kTutorial = {{"Tables/Constant.csv", "name,val\nisGuideTrue,1\n"}};

// Starts the small game above and relaunches it in two halves, so that a test can let something
// happen in between.
class Faults : public GameTest {
 protected:
  void Start(ContentFiles files = {}) {
    // Inserting leaves a file that is already there alone, so the caller's files win over those of
    // kGame. With kTutorial the constant is 1 and not 0.
    files.insert(kGame.begin(), kGame.end());
    PackGame(files);
    Launch();
    Settle();
  }
  void BeginRelaunch() { Run("Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_ReLaunch)"); }
  void FinishRelaunch() {
    Tap("start/tap");
    // The count starts at 1 for the launch made by Start, so the first relaunch waits for the
    // second run of the scripts.
    AwaitScripts(++launches);
    Settle();
  }
  void Relaunch() {
    BeginRelaunch();
    FinishRelaunch();
  }

  // The two frames let work that was just set off begin, as an idle cache is also what one would
  // see before it. After the caching another 0.6 s pass for whatever follows it.
  void Settle() {
    RunFrames(2);
    AwaitServer([] { return !ObjectCache::instance().InCaching(); });
    for (int i = 0; i < 6; ++i) RunFrame(0.1);
  }
  void AwaitTrue(const std::string& condition) {
    AwaitServer([&] { return Eval(condition) == true; });
  }
  void BeginTutorial() {
    // The progress comes from the server, so the steps may start only once the callback has run.
    // The flag is cleared in the same call, before the request, or a value from an earlier round
    // would end the wait.
    Run("fetched = false guide:CheckGuide(function() fetched = true end)");
    AwaitTrue("fetched");
    Run("guide:UpdatePlayer(1, 0) guide:ViewChanged()");
    Settle();
    EXPECT_EQ(TextOf("GuideChat/left/text"), "Hello");
  }
  // Tapping the mask ends the first step, "Hello". The second asks for the Knock button, so the
  // tap that TakesTaps makes both proves the button reachable and ends the tutorial.
  void PlayTutorial() {
    BeginTutorial();
    Tap("GuideChat/mask");
    Settle();
    EXPECT_TRUE(TakesTaps());
    Settle();
  }
  std::string ReadCrate() {
    Cache({"crate"});
    return ObjectCache::instance().SharedTextAsset("crate")->Text();
  }
  bool Blocks(const std::string& path) { return AwaitObject(path).GetComponent<Graphic>()->RaycastTarget(); }

  bool TakesTaps() {
    // The flag is a Lua global that outlives a relaunch, so it is cleared before each tap.
    Run("knocked = false");
    Tap("Knock");
    return Eval("knocked") == true;
  }

  // The blockers come and go as they should, a request is answered, a module opens and closes, and a tap arrives.
  void ExpectPlayable() {
    // A request the test has not scripted is answered with its own name, hence the wait for
    // 'echo'.
    Run("ask('GameHttpRequest', 'echo')");
    EXPECT_TRUE(Blocks("Loading/Consider"));
    AwaitTrue("answer == 'echo'");
    // The cellar only stores its entered callback, so the transition stays open here, with the
    // assets already cached, until enter() is called below.
    Run("enter = nil manager:ShowModule('Cellar')");
    AwaitTrue("enter ~= nil");
    EXPECT_TRUE(ObjectCache::instance().IsCached("CellarView"));
    Run("enter() enter = nil manager:ReturnBack(1)");
    Settle();
    EXPECT_TRUE(TakesTaps());
    EXPECT_FALSE(SceneObject::Find("Loading/Shadow"));
  }

  // How many times the scripts have been started, the first launch included.
  int launches = 1;
};

TEST_F(Faults, ARelaunchDuringARequestLeavesTheChannelsAndTheBusyIndicatorWorking) {
  Start();
  for (const std::string channel : {"GameHttpRequest", "HttpRequest", "InfoHttpRequest"}) {
    SCOPED_TRACE(channel);
    Run(fmt::format("ask('{}', 'buy')", channel));
    BeginRelaunch();
    // The answer arrives while the start screen is up, between the two halves. It must still reach
    // its callback and leave the channel free for the next request.
    AwaitTrue("answer == 'buy'");
    FinishRelaunch();
    ExpectPlayable();
  }
}

TEST_F(Faults, ARequestQueuedBeforeARelaunchWaitsForTheNewSession) {
  Start();
  // Both requests go into one channel, so the second waits behind the first when the relaunch
  // comes.
  Run(R"(
    answers = {}
    for _, name in ipairs{'first', 'second'} do
      http:GameHttpRequest(name, Lib.LuaHttpParam.CreateHttpParam(name),
                           function(reply) table.insert(answers, reply.bytes) end, true, true)
    end)");
  BeginRelaunch();
  FinishRelaunch();
  AwaitTrue("#answers == 2 and answers[2] == 'second'");
  const auto first = server.Game().Requests("first"), second = server.Game().Requests("second");
  // Both were answered, so a total of two means that each was sent once. This has to stop the test
  // on failure, because the next line indexes both lists.
  ASSERT_EQ(first.size() + second.size(), 2);
  EXPECT_NE(second[0].headers.at("Session"), first[0].headers.at("Session"));
  ExpectPlayable();
}

TEST_F(Faults, ARetryPressedDuringARelaunchWaitsForTheNewSession) {
  Start();
  ActionDelegate retry;
  // Keeps the button's action instead of showing a dialog, so that it can be pressed at the chosen
  // moment, between the two halves of the relaunch.
  SysDelegate::Current().showWarning = [&retry](auto&&, auto&&, auto&&, ActionDelegate press) { retry = press; };
  // Only the first reply is scripted to be broken; the retry gets the usual answer.
  server.Game().Script("buy", RawReply{"broken"});
  Run("ask('HttpRequest', 'buy')");
  AwaitServer([&] { return static_cast<bool>(retry); });
  BeginRelaunch();
  retry();
  FinishRelaunch();
  AwaitTrue("answer == 'buy'");
  ExpectPlayable();
}

TEST_F(Faults, ARequestThatOutlastsARelaunchEndsInAWarningThatLeadsOn) {
  Start();
  server.Game().Script("buy", Silence{});
  Run("ask('GameHttpRequest', 'buy')");
  // The request must have reached the server before the relaunch, or it would merely be queued and
  // not outlast anything.
  AwaitServer([&] { return !server.Game().Requests("buy").empty(); });
  Relaunch();
  EXPECT_FALSE(SceneObject::Find("Loading/Shadow"));
  // One frame of 61 seconds passes the time-out of 60 set in config.json, and the old request ends
  // in a warning whose button sends it again.
  RunFrame(kLongWait);
  Settle();
  Tap("btn_confirm");
  AwaitTrue("answer == 'buy'");
  Settle();
  ExpectPlayable();
}

TEST_F(Faults, ARelaunchUnderARetryWarningFreesTheChannel) {
  Start();
  server.Game().Script("buy", RawReply{"broken"});
  Run("ask('HttpRequest', 'buy')");
  AwaitObject("btn_confirm");
  // The warning is still open and nobody presses its button, so the relaunch itself has to release
  // the channel that waits for it.
  Relaunch();
  ExpectPlayable();
}

TEST_F(Faults, ARelaunchAtAnyPointOfACachingJobLeavesTheCacheWorking) {
  Start();
  // As it starts, with its bundle open, and with its assets read.
  for (const double progress : {0.1, 0.7, 1.0}) {
    SCOPED_TRACE(progress);
    bool reached = false;
    // The margin is for rounding: 0.7 as a float is slightly less than 0.7 as a double. The flag
    // stays set once raised, whatever progress is reported afterwards.
    const auto observe = [&](float done) { reached |= done > progress - 0.01; };
    // Without this the crate would still be cached from the round before, and the job would have
    // nothing to read.
    ObjectCache::instance().ClearGroup("test", /*force=*/true);
    ObjectCache::instance().CacheAssets(false, "test", observe, nullptr, {"crate"});
    AwaitServer([&] { return reached; });
    Relaunch();
    EXPECT_EQ(ReadCrate(), "old");
    ExpectPlayable();
  }
}

TEST_F(Faults, ACachingJobThatOutlastsARelaunchDoesNotHideTheUpdateThatFollows) {
  Start();
  WriteContent(ContentFolder(), {{"Stores/crate.txt", "new"}});
  BuildPackage(ContentFolder(), folder / "newer", kTestContentKey);
  BuildUpdate(PackageFolder(), folder / "newer", folder / "update");
  folder.Write("update/version.txt", "1.0.0.1");
  server.OfferUpdate(folder / "update");

  // The job begins on the installed package, where the crate still says "old", and runs into the
  // relaunch that brings the update. Its result must not stand in for the new file.
  ObjectCache::instance().CacheAssets(false, "test", nullptr, nullptr, {"crate"});
  BeginRelaunch();
  Settle();
  Tap("start/tap");
  Tap("ConfirmBtn");
  AwaitScripts(2);
  EXPECT_EQ(ReadCrate(), "new");
}

TEST_F(Faults, ARelaunchDuringATransitionCallsItOff) {
  Start();
  Run("manager:ShowModule('Cellar')");
  // The relaunch comes before the module has been entered.
  Relaunch();
  ExpectPlayable();

  // Now the relaunch comes while the transition waits for enter(). Calling the old callback
  // afterwards must do nothing; if the transition went on, its last function would raise the
  // error.
  Run("manager:ShowModule('Cellar', nil, false, function() error('the transition has gone on') end)");
  AwaitTrue("enter ~= nil");
  Relaunch();
  Run("enter()");
  ExpectPlayable();
}

TEST_F(Faults, ARelaunchDuringATutorialStepBringsItBackAndTheTutorialCanBeFinished) {
  Start(kTutorial);
  BeginTutorial();
  // The relaunch comes with "Hello" on view, and PlayTutorial expects to find the same step again.
  Relaunch();
  PlayTutorial();
  ExpectPlayable();
}

// A round has five requests, so in twelve rounds each of them meets each of the three faults.
TEST_F(Faults, TheGameStartsAndIsAnsweredWhileOneReplyInFiveIsDroppedCutShortOrCorrupted) {
  // The tampering function, which the server keeps, sets this flag and the loop below clears it;
  // hence shared and atomic.
  const auto dropped = std::make_shared<std::atomic<bool>>();
  server.Game().Tamper([dropped, count = 0](RawReply reply) mutable -> std::variant<RawReply, Silence> {
    // Of every fifteen replies, number 0 is cut in half, number 5 has one bit flipped and number
    // 10 is not sent. Replies to repeated requests count as well.
    switch (count++ % 15) {
      case 0: reply.body.resize(reply.body.size() / 2); break;
      case 5: reply.body.back() ^= 1; break;
      case 10: *dropped = true; return Silence{};
    }
    return reply;
  });
  const auto persevereUntil = [&](const std::function<bool()>& done) {
    AwaitServer([&] {
      // A dropped reply shows itself only by its time-out, so the clock has to be moved past it.
      // The exchange clears the flag, so each drop is waited out once.
      if (dropped->exchange(false) || !TakeWarnings().empty()) RunFrame(kLongWait);
      if (SceneObject::Find("btn_confirm")) {
        Settle();
        Tap("btn_confirm");
        Settle();
      }
      return done();
    });
  };

  PackGame(kGame);
  Boot();
  for (int round = 1; round <= 12; ++round) {
    if (round > 1) BeginRelaunch();
    persevereUntil([] { return SceneObject::Find("start/tap"); });
    Tap("start/tap");
    // The scripts count their starts in a global that survives a relaunch, so it equals the round
    // once this round's scripts have run.
    persevereUntil([&] { return Eval("launches") == round; });
    Run("ask('GameHttpRequest', 'buy')");
    persevereUntil([&] { return Eval("answer") == "buy"; });
    Settle();
    EXPECT_TRUE(TakesTaps()) << "round " << round;
  }
  // Twelve rounds need 60 good replies: firstConnect, isSmallGame, CheckResource, getRSAKey and
  // buy in each. With one in five spoilt, 75 requests give 15 faults and 60 good replies, so each
  // fault has cost exactly one repeat.
  EXPECT_EQ(server.Game().Requests().size(), 12 * 5 + 15);
}

TEST_F(Faults, FiftyRelaunchesLeaveOnlyEmptyRootsBehind) {
  const auto census = [] {
    // Lua frees an object with a finalizer only in the cycle after the one that ran the finalizer,
    // so a single collection would leave some still counted.
    LuaState::Current().CollectGarbage();
    LuaState::Current().CollectGarbage();
    std::map<std::string, int> counts{{"Lua references", LuaState::Current().ReferenceCount()}};
    for (const Transform* object : Scene::Current().FindAll<Transform>(/*includeInactive=*/true)) {
      const std::string& name = object->Owner().Name();
      // A root counts as an empty leftover only without parent and children; one that still holds
      // anything is counted by name.
      const bool isEmptyRoot = !object->Parent() && object->ChildCount() == 0 && name.ends_with("Root");
      if (!isEmptyRoot) ++counts[name];
    }
    return counts;
  };
  Start(kTutorial);
  // The baseline is taken after one relaunch, so that both counts describe a relaunched game and
  // not a first start.
  Relaunch();
  const auto before = census();
  const size_t objectsBefore = Scene::Current().ObjectCount();
  for (int i = 0; i < 50; ++i) Relaunch();
  EXPECT_EQ(census(), before);
  // The busy indicator's root and the tutorial's.
  EXPECT_LE(Scene::Current().ObjectCount(), objectsBefore + 50 * 2);
  PlayTutorial();
  ExpectPlayable();
}

}  // namespace
}  // namespace brenix
