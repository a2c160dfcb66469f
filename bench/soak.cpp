/*
 * Plays a packaged game through 1,000 rounds of opening and leaving a module, and checks that live
 * objects, Lua references and the time of a round do not grow. The constructor of Game packs and
 * starts the content; after that the Lua coroutine drives the interface, while Play supplies
 * frames until the coroutine reports the end of a round. All rounds run on one Game, because
 * growth shows only in state that is carried from round to round.
 */
#include <filesystem>

#include "bench/bench.h"
#include "bindings/bindings.h"
#include "content/bundles/res_manager.h"
#include "core/content_key.h"
#include "engine/platform/files.h"
#include "launch/wiring.h"
#include "script/lua_state.h"
#include "tools/pack/packer.h"

namespace brenix {
namespace {

constexpr const char* kKey = "a key for benchmarks";
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kRounds = 1000;
// The first census comes after these rounds, so what the first visits load and keep does not count
// as growth.
constexpr int kWarmUpRounds = 10;
constexpr int kTimedRounds = 100;
// Generous, since frames go on while a bundle is being read.
constexpr int kMostFramesInARound = 10'000'000;

constexpr const char* kView = R"({"anchor": "fill",
  "/title": {"size": [400, 60], "StyledText": {"text": "A view"}},
  "/Buy": {"at": [0, -200], "Image": {}, "ButtonBrenix": {}}})";

constexpr std::pair<const char*, const char*> kFiles[] = {
    {"Soak/SoakBack.prefab", kView},
    {"Soak/SoakFront.prefab", kView},
    {"Lua/soak/SoakHome.lua", "function OnEnter(_, done) done() end"},
    {"Lua/soak/SoakModel.lua", "function Update() end"},
    {"Lua/soak/SoakBack.lua", "function DoInit() self.Anim = Client.Library.ViewAnimantion.LeftRight end"},
    {"Lua/soak/SoakFront.lua", "function DoInit() self.Shadow = Client.Library.ShadowType.Shadow end"},
    {"Lua/soak/SoakShop.lua", R"lua(
      function AssetNames() return {"SoakBack", "SoakFront", "ShadowView"} end
      function OnEnter(_, done)
        self:OpenView("SoakBack", "SoakModel", true, false, "")
        self:OpenView("SoakFront", "SoakModel", true, false, "")
        done()
      end)lua"},
};

// `round` is a coroutine that yields true when a round has ended, and false after every other frame.
constexpr const char* kPlayer = R"lua(
  local Lib = Client.Library
  local modules, messages = Lib.ModuleManager.instance, Lib.MessageManager.instance
  local function await(condition) while not condition() do coroutine.yield(false) end end
  local function idle() return not modules.Showing end

  round = coroutine.wrap(function()
    local starting = messages:StartRoutine(messages:init())
    await(function() return not starting.isRunning end)
    modules.Parent = Lib.RootManager.instance:CreateUIRoot("modules").transform
    modules:ResetMainModule("SoakHome")
    while true do
      modules:ShowModule("SoakShop", {}, true, nil, false)
      await(function() return modules.CurrentModule:CheckActiveView("SoakFront") end)
      local box = messages:PopMsgBox("Shop", "Leave now?", "No", function() end, "Yes", function() end)
      coroutine.yield(false)
      box:Hide()
      modules:ReturnBack()
      await(function() return idle() and not Engine.Object.IsAlive(box) end)
      coroutine.yield(true)
    end
  end)
  return round
)lua";

class Game {
 public:
  Game() {
    const std::string content = CacheFolder() + "/content";
    std::filesystem::create_directories(content);
    std::filesystem::copy(SourcePath("sample/content"), content, std::filesystem::copy_options::recursive);
    // Written after the sample is copied and before the package is built, so that the package
    // contains them.
    for (const auto& [path, text] : kFiles) WriteFileAtomically(content + "/Sources/Product/" + path, text);
    BuildPackage(content, PackageFolder(), kKey);

    InstallBindings();
    WireUpcalls();
    Shared<ContentKey>().Set(kKey);
    Await(ResManager::instance().Init());
    Await(ResManager::instance().InitLoadLua());
    // The script ends by returning the wrapped coroutine, which is the first result. Its body has
    // not begun yet: the first call in Play starts it, so the first round also includes the
    // script's own start-up.
    playFrame_ = LuaState::Current().Run(kPlayer, "soak").at(0).Snapshot().AsCallback();
  }

  // Each call of the callback resumes the coroutine up to its next yield. False asks for a frame
  // and another call, true ends the round, and one more frame follows. A round that yields false,
  // false, true therefore takes three frames.
  void Play(int rounds) {
    while (rounds-- > 0) {
      for (int frames = 0; !playFrame_({}).AsFlag(); ++frames) {
        if (frames > kMostFramesInARound) Fail("a round does not end");
        RunFrame();
      }
      RunFrame();
    }
  }

  // Scene objects, and the Lua values that native code holds.
  std::pair<double, double> Census() {
    // The frame between the collections lets the effects of the first one run their course, and
    // the second collects what that frame let go. Without this, leftovers of the last round could
    // pass for growth.
    LuaState::Current().CollectGarbage();
    RunFrame();
    LuaState::Current().CollectGarbage();
    return {Scene::Current().ObjectCount(), LuaState::Current().ReferenceCount()};
  }

 private:
  void RunFrame() {
    // The clock moves by the same step before every frame, however long the frame really takes.
    GetClock().Advance(kFrameSeconds);
    application_.RunFrame();
  }

  // Runs a routine to its end by supplying the frames it needs to advance. It must not be called
  // from inside a frame, since it runs whole frames itself.
  void Await(Routine routine) {
    const RoutineHandle run = ResManager::instance().StartRoutine(std::move(routine));
    while (run->IsRunning()) RunFrame();
  }

  Application application_{Bench::FreshSettings()};
  // Declared after the application, so it is destroyed first, while the application still exists.
  ValueCallback playFrame_;
};

// The calls of Play add up to kRounds: 10 to warm up, 90 more to reach 100, then rounds 101 to 200
// timed as early, 700 untimed, and rounds 901 to 1,000 timed as late. A change to one of the
// constants must keep the untimed counts from falling below zero.
void Measure() {
  Game game;
  game.Play(kWarmUpRounds);
  const auto [objectsBefore, referencesBefore] = game.Census();
  game.Play(kTimedRounds - kWarmUpRounds);
  const double early = Bench::SecondsOf([&] { game.Play(kTimedRounds); });
  game.Play(kRounds - 3 * kTimedRounds);
  const double late = Bench::SecondsOf([&] { game.Play(kTimedRounds); });
  const auto [objectsAfter, referencesAfter] = game.Census();

  // The absolute value makes a fall count as much as a rise.
  Bench::Report("change in live objects from round 10 to round 1,000", std::abs(objectsAfter - objectsBefore), 0);
  Bench::Report("change in Lua references over the same rounds", std::abs(referencesAfter - referencesBefore), 0);
  Bench::Report("the last 100 rounds against the second 100", late / early, 1.2);
}

const Bench::Group kGroup("soak", Measure);

}  // namespace
}  // namespace brenix
