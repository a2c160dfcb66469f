/*
 * Starts the game from its scenes and follows it from the first connect, through the tap, the
 * update check and the key request, to the running script. Most tests pack some content, boot or
 * load a scene, script the server's replies, and compare the order of the requests or the messages
 * heard in Lua. Restart comes before a scene is loaded by hand, so that settings can be put in
 * place between the two. The later tests cover the small scenes that lead to the game, the busy
 * indicators and the load view, and end with bad arguments passed to the bound operations.
 */
#include "bindings/bindings.h"
#include "content/tables/res_table_container.h"
#include "core/content_key.h"
#include "core/messages/sys_delegate.h"
#include "core/settings/config_util.h"
#include "engine/assets/built_in.h"
#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/graphic.h"
#include "launch/update/resource_update_manager.h"
#include "net/http/messages.h"
#include "net/sdk/desktop_java_side.h"
#include "proto/session.pb.h"
#include "proto/update.pb.h"
#include "tests/support/game_test.h"
#include "tests/support/pointer.h"

namespace brenix {
namespace {

class Launching : public GameTest {
 protected:
  // Joins the names of all requests received so far in order of arrival, over all launches of the
  // test.
  std::string RequestNames() {
    std::vector<std::string> names;
    for (const ReceivedRequest& request : server.Game().Requests()) names.push_back(request.name);
    return Join(names, " ");
  }

  void PressEveryWarning() {
    // Presses the button at once instead of showing a dialog, after noting how many requests had
    // arrived by then. The function holds this fixture, so it must not be called after the test.
    SysDelegate::Current().showWarning = [this](auto&&, auto&&, auto&&, ActionDelegate press) {
      requestsAtWarnings.push_back(server.Game().Requests().size());
      press();
    };
  }

  std::vector<size_t> requestsAtWarnings;
};

TEST_F(Launching, GoesFromTheTapToTheScriptAndAgainAfterARelaunch) {
  // The script sets own without _G, and the assertion that it is nil must hold at the second
  // launch too, so each launch has to give the script a fresh environment. The launches counter
  // goes into _G, which lasts.
  PackGame({{"Lua/launcher.lua", R"(
    assert(own == nil and self == Lib.Launcher.Instance and self.beginRound == 1)
    own = true
    function DoInit() _G.launches = (launches or 0) + 1 end)"}});
  Boot();
  EXPECT_EQ(TextOf("start/Text"), "Tap to begin");
  // A second passes to show that nothing follows the first connect until the player taps.
  RunFor(1);
  EXPECT_EQ(RequestNames(), "firstConnect");
  Run("taps = 0 Lib.MsgCenter.Subscribe(Lib.SysMsgDef.notify_TapToUpdate, function() taps = taps + 1 end)");
  Tap("start/tap");
  // A second tap at the same place must not start the update again; the message is counted once.
  Pointer::Tap(AwaitObject("start/tap"));
  EXPECT_EQ(Eval("taps"), 1);
  EXPECT_FALSE(SceneObject::Find("start/RepaireBtn"));
  AwaitScripts();
  const std::string road = "firstConnect isSmallGame CheckResource getRSAKey";
  EXPECT_EQ(RequestNames(), road);
  RunFor(3.1);
  EXPECT_EQ(TextOf("start/Text"), "Entering the game...");

  // A handle turns false when its object is destroyed, which shows below that the old start screen
  // is gone and not reused.
  const Handle firstScreen = AwaitObject("start");
  // All of this runs in one call, so the relaunch must have dropped the subscriptions and reset
  // the login by the time its broadcast returns. Otherwise message 99 would still reach the
  // function that raises the error.
  Run(R"(Lib.AppData.instance.IsLogined = true
         Lib.MsgCenter.Subscribe(99, function() error("a subscription has survived") end)
         Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_ReLaunch)
         Lib.MsgCenter.Broadcast(99)
         assert(not Lib.AppData.instance.IsLogined))");
  EXPECT_FALSE(firstScreen);
  Tap("start/tap");
  AwaitScripts(2);
  EXPECT_EQ(RequestNames(), road + " " + road);
}

// The desktop's side, which also notes the analytics events that reach it.
struct EventRecorder : JavaSide {
  // Only notes the event's name; each call still goes on to the desktop's side, so the game gets
  // its usual results.
  Value CallActivity(const std::string& method, const ValueList& arguments) override {
    if (method == "_logEvent") events.push_back(arguments.at(0).AsText());
    return desktop->CallActivity(method, arguments);
  }
  Value CallHelper(const std::string& className, const std::string& method, const ValueList& arguments) override {
    return desktop->CallHelper(className, method, arguments);
  }

  const std::shared_ptr<DesktopJavaSide> desktop = std::make_shared<DesktopJavaSide>();
  std::vector<std::string> events;
};

TEST_F(Launching, TellsTheSdkOfEveryConnectAndOfTheUpdate) {
  PackGame();
  // One broken reply makes the game connect twice, and each connect has to be told to the SDK:
  // hence two OpenGame events.
  server.Game().Script("firstConnect", RawReply{"down"});
  Restart();
  Device::Current().systemLanguage = "English";
  const auto recorder = std::make_shared<EventRecorder>();
  // Installed before the scene is loaded, so that the event of the very first connect is noted.
  JavaBridge::Current().Install(recorder);
  BuiltIn::LoadScene("Game");
  AwaitObject("start/tap");
  EXPECT_EQ(Join(recorder->events, " "), "OpenGame OpenGame");
  Tap("start/tap");
  AwaitScripts();
  EXPECT_EQ(Join(recorder->events, " "), "OpenGame OpenGame CheckUpdate UpdateFinished");
}

TEST_F(Launching, WarnsAfterEverySixFailedConnects) {
  PackGame();
  // Warnings come at the 6th and 12th failure. The 13th fails without one, and the 14th request is
  // answered and brings up the tap.
  for (int i = 0; i < 13; ++i) server.Game().Script("firstConnect", RawReply{"down"});
  Restart();
  BuiltIn::LoadScene("Game");
  RunFrames(2);
  PressEveryWarning();
  AwaitObject("start/tap");
  EXPECT_EQ(requestsAtWarnings, (std::vector<size_t>{6, 12}));
  TakeErrors();
}

TEST_F(Launching, AsksAgainAfterAServerErrorAndMaySkipTheUpdate) {
  PackGame();
  // Each error sends the launch back to a different place. After 950 isSmallGame is repeated,
  // after the logout of 951 the game connects again before it repeats CheckResource, and after 952
  // CheckResource alone is repeated.
  server.Game().Script("isSmallGame", ErrorReply(950));
  server.Game().Script("CheckResource", ErrorReply(951, ExceptionDesp::Action_Logout));
  server.Game().Script("CheckResource", ErrorReply(952, ExceptionDesp::Action_WrongUnionAuthority));
  Boot();
  PressEveryWarning();
  Tap("start/tap");
  AwaitServer([&] { return server.Game().Requests("CheckResource").size() == 2; });
  Await([&] { return server.Game().Requests("CheckResource").size() == 3; }, kFrameSeconds / 10);
  AwaitScripts();
  EXPECT_EQ(RequestNames(),
            "firstConnect isSmallGame isSmallGame CheckResource firstConnect CheckResource CheckResource getRSAKey");
  TakeErrors();

  CheckSmallGameEnableDownloadResp skip;
  // With this reply the launch goes straight on to getRSAKey. No version was checked, so the
  // request carries no version header.
  skip.set_enabled(true);
  server.Game().Script("isSmallGame", ReplyWith(skip));
  Launch();
  EXPECT_TRUE(RequestNames().ends_with("firstConnect isSmallGame getRSAKey"));
  EXPECT_FALSE(server.Game().Requests().back().headers.contains("version"));
}

TEST_F(Launching, ReportsFocusAndALongAbsence) {
  PackGame();
  Launch();
  Run(R"(heard = ""
         for _, id in ipairs{20, 26} do
           Lib.MsgCenter.Subscribe(id, function(focus) heard = heard .. id .. ":" .. tostring(focus) .. " " end)
         end)");
  // The limit lies between the two absences. Message 26 tells of each loss and return of the
  // focus; message 20 comes only after 601 seconds, without an argument and before the return is
  // told.
  for (const double seconds : {599, 601}) {
    application->SetFocused(false);
    GetClock().Advance(seconds);
    application->SetFocused(true);
  }
  EXPECT_EQ(Eval("heard"), "26:false 26:true 26:false 20:nil 26:true ");
}

TEST_F(Launching, PassesOnItsTextsInANewLanguage) {
  PackGame();
  Launch();
  // The setting alone changes nothing for the script; the broadcast makes the launcher send its
  // texts out again, now in the new language.
  Preferences::Current().SetString("language", "ChineseSimplified");
  Run(R"(Lib.MsgCenter.Subscribe(Lib.SysMsgDef.Notify_Hint, function(hints) sure = hints.sure end)
         Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_LocalizeChanged))");
  EXPECT_EQ(Eval("sure"), "确定");
}

TEST_F(Launching, TheQuitReportLeavesUnlessTheSessionHasExpired) {
  PackGame();
  for (const bool expires : {false, true}) {
    Launch();
    Run(fmt::format("Lib.HttpBehaviour.instance:SetGameHttpServerURL('{}') Lib.MsgCenter.Broadcast(18)", server.Url()));
    // Waits for the report that follows message 18. Other requests of the second launch come after
    // the first round's last report, so that old one cannot end the wait.
    AwaitServer([&] { return RequestNames().ends_with("recordOnline"); });
    // Message 6 marks the session as expired, after which quitting must send no report.
    if (expires) Run("Lib.MsgCenter.Broadcast(6)");
    application->RequestQuit();
    application->Run();
  }
  std::string types;
  for (const auto& request : server.Game().Requests("recordOnline")) {
    types += std::to_string(ParseMessage<RecordOnlineReq>(request.bytes)->type());
  }
  // The first launch reports type 1 and, on quitting, type 2. The second, whose session has
  // expired, reports only type 1.
  EXPECT_EQ(types, "121");
}

TEST_F(Launching, TheLogoSceneLeadsToTheGame) {
  PackGame();
  Restart();
  BuiltIn::LoadScene("Logo");
  // The emblem is still up after two frames, and the third frame changes the scene.
  RunFrames(2);
  EXPECT_TRUE(SceneObject::Find("Logo/emblem") && !SceneObject::Find("Logo/alert"));
  RunFrame();
  EXPECT_EQ(Scene::Current().Name(), "Game");
}

TEST_F(Launching, TheStartViewLeadsToTheGameAtOnce) {
  PackGame({{"builtin/Scenes/Jump.scene", R"({"/Jump": {"StartView": {}}})"}});
  Restart();
  BuiltIn::LoadScene("Jump");
  AwaitObject("start/tap");
  // The object that started the jump belonged to the old scene and must be gone with it.
  EXPECT_FALSE(SceneObject::Find("Jump"));
}

TEST_F(Launching, TheStarterFreezesEverySkeletonBelowIt) {
  // One skeleton sits directly below the starter and one under an inactive object, which has to be
  // frozen as well. The one under Other lies outside and must keep moving.
  PackGame({{"builtin/Scenes/Still.scene", R"({
    "/Still": {"InitStart": {}, "/hero": {"SkeletonGraphic": {}},
               "/hidden": {"active": false, "/deep": {"SkeletonGraphic": {}}}},
    "/Other": {"SkeletonGraphic": {}}})"}});
  Restart();
  BuiltIn::LoadScene("Still");
  RunFrames(2);
  std::string frozen;
  for (const char* root : {"Still", "Other"}) {
    // The argument includes inactive objects; without it "deep" would be missing from the list.
    for (const SkeletonGraphic* skeleton : SceneObject::Find(root)->GetComponentsInChildren<SkeletonGraphic>(true))
      frozen += fmt::format("{}:{} ", skeleton->Owner().Name(), skeleton->freeze);
  }
  EXPECT_EQ(frozen, "hero:true deep:true Other:false ");
}

TEST_F(Launching, TheDiagnosticLogsASettingAndATableCell) {
  PackGame({{"builtin/Scenes/Check.scene", R"({"/Check": {"TestLoadConfig": {}}})"},
            {"config.json", R"({"url": "a setting"})"},
            {"Tables/Constant.csv", "id,value\na,b\n"},
            {"Tables/test.csv", "id,value\nlogin,a cell\n"}});
  Restart();
  // The scene is loaded directly and no launch has set the content key, so it is set here before
  // the scene reads its tables.
  Shared<ContentKey>().Set(kTestContentKey);
  BuiltIn::LoadScene("Check");
  // Both sources have to be loaded before the log is looked at: the table container, and the
  // settings, whose default here is an empty string.
  Await([] {
    return ResTableContainer::instance().GetTable("Constant") &&
           ConfigUtil::instance().loadValue<std::string>("url", "") != "";
  });
  RunFrames(3);
  ExpectLine("a setting");
  ExpectLine("a cell");
}

TEST_F(Launching, TheBusyIndicatorCountsAndShadesOnlyALongWait) {
  // The shade comes after 600 milliseconds. The state is read 0.4 s after each hook, so a wait is
  // unshaded at its first reading and shaded at its second, at 0.8 s.
  PackGame({{"config.json", R"({"LoadTimeNoHint": 600})"}});
  Launch();
  const auto state = [&] {
    const auto blocks = [&](const char* path) { return AwaitObject(path).GetComponent<Graphic>()->RaycastTarget(); };
    return fmt::format("{}{}{}", blocks("Loading/Consider") ? "busy" : "",
                       SceneObject::Find("Loading/Shadow") ? " shaded" : "",
                       blocks("Loading/CacheConsider") ? "caching" : "");
  };
  // The first hide has nothing to end and must not push the count below zero, or the next show
  // would not block. Two shows need two hides. The time of an ended wait is not carried over: the
  // second wait is unshaded after 0.4 s. The collider keeps a count of its own and does not shade.
  const std::pair<const char*, const char*> story[] = {{"hideLoading", ""},
                                                       {"showLoading", "busy"},
                                                       {"hideLoading", ""},
                                                       {"showLoading", "busy"},
                                                       {"showLoading", "busy shaded"},
                                                       {"hideLoading", "busy shaded"},
                                                       {"hideLoading", ""},
                                                       {"showLoadCollider", "caching"},
                                                       {"showLoadCollider", "caching"},
                                                       {"hideLoadCollider", "caching"},
                                                       {"hideLoadCollider", ""}};
  for (const auto& [hook, expected] : story) {
    Run(fmt::format("Lib.SysDelegate.{}()", hook));
    RunFor(0.4);
    EXPECT_EQ(state(), expected) << hook;
  }
}

TEST_F(Launching, TheLoadViewIsDrivenByItsScriptAndCanBeUsedAgain) {
  PackGame();
  Launch();
  // The view is not loaded on demand; creating it before its assets are cached is an error.
  EXPECT_TRUE(Contains(ErrorOf("Lib.LoadUIMgr.instance:CreateHintBox()"), "is not cached"));
  Cache({"LoadUIView"});
  // The second round shows that hiding leaves the manager ready to create the view again.
  for (int round = 0; round < 2; ++round) {
    Run(R"(local manager, opened = Lib.LoadUIMgr.instance
           local view = manager:CreateHintBox(function() opened = true end)
           manager:UpdateProcess(0.25)
           assert(opened and view:GetComponentInChildren("Slider").value == 0.25)
           hidden = false
           manager:Hide(function() hidden = true end))");
    RunFor(0.5);
    EXPECT_EQ(Eval("hidden"), true);
    EXPECT_FALSE(SceneObject::Find("LoadRoot/LoadUIView"));
  }
}

// Nil, wrong kinds and destroyed objects, into every operation of the launch, the update, the tutorial and the battle,
// on live objects. Each call either copes or raises an error that names its operation.
TEST_F(Launching, EveryOperationTakesBadArgumentsWithAnErrorThatNamesIt) {
  PackGame();
  Launch();
  Cache({"LoadUIView"});
  SetGlobal("description", DescribeBindings());
  // Reads the binding description line by line. An unindented line names a class or, if it is not
  // one of the library's, clears the name, so that operations of other classes are skipped. An
  // indented line gives an operation and whether it is called with a colon or a dot. Each one is
  // tried with six argument lists, unpacked with explicit bounds because some hold nil. A failure
  // is kept only if its message does not contain the operation's name.
  Run(R"lua(
    local dead = Engine.SceneObject("dead")
    Engine.Object.DestroyNow(dead)
    local view = Lib.LoadUIMgr.instance:CreateHintBox()
    local follower = Engine.SceneObject("follower"):AddComponent("BoneFollowerSimple")
    local objects = {Launcher = Lib.Launcher.Instance, LoadUIView = view, BoneFollowerSimple = follower}
    local argumentLists = {{}, {nil, nil, nil}, {"x", "x", "x"}, {{}, {}, {}}, {-1, -1, -1}, {dead, dead, dead}}
    local ours = {Launcher = true, Loading = true, LoadUIMgr = true, LoadUIView = true, ResourceUpdateManager = true,
                  ConfirmDownData = true, GuideManager = true, BattleUtils = true, BoneFollowerSimple = true}
    misnamed, tried = {}, 0
    local name, class
    for line in description:gmatch("[^\n]+") do
      local path = line:match("^Client%.Library%.([%w_]+)")
      if path or line:match("^%S") then name, class = path, path and Lib[path] end
      local form, operation = line:match("^  ([:.])([%w_]+)%(%)")
      if ours[name] and operation then
        local object = objects[name] or (class.instance ~= nil and class.instance) or nil
        for _, arguments in ipairs(argumentLists) do
          local sound, message
          if form == ":" then
            sound, message = pcall(class[operation], object, table.unpack(arguments, 1, 3))
          else
            sound, message = pcall(class[operation], table.unpack(arguments, 1, 3))
          end
          if not sound and not tostring(message):find(operation, 1, true) then
            misnamed[#misnamed + 1] = name .. "." .. operation .. ": " .. tostring(message)
          end
          tried = tried + 1
        end
      end
    end)lua");
  // Gives work put off by these calls time to run before the errors are thrown away.
  RunFor(1);
  TakeErrors();
  // Guards against an empty success: if the description were no longer understood, nothing would
  // be tried and nothing misnamed.
  EXPECT_EQ(Eval("tried > 100"), true) << Eval("tried").ToString();
  EXPECT_EQ(Eval("table.concat(misnamed, '\\n')"), "");
  // Still playable.
  Run("Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_ReLaunch)");
  Tap("start/tap");
  AwaitScripts(2);
}

}  // namespace
}  // namespace brenix
