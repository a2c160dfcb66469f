/*
 * Drives the module manager from Lua and compares the order of the hooks, the modules left in the
 * scene, and what scripts leave behind. Most tests begin with StartAtMain and then take steps
 * through Play or Expect, which let each transition run as far as it can; Stage sums up the result
 * in one line. The last test instead runs random steps one frame apart, so that they fall into
 * transitions still under way, and checks what remains at the end.
 */
#include <random>

#include "content/audio/audio_manager.h"
#include "content/cache/object_cache.h"
#include "script/lua_state.h"
#include "tests/support/module_test.h"
#include "ui/modules/module_manager.h"

namespace brenix {
namespace {

class Modules : public ModuleTest {
 protected:
  void StartAtMain(const ContentFiles& more = {}) {
    // Main and C have no views, A and B one each. `more` comes last, so it replaces a file of the
    // same path.
    Start(Module("Main") + Module("A", {"AView"}) + Module("B", {"BView"}) + Module("C") + more,
          "manager:ResetMainModule('Main')");
  }

  // The modules that exist, the hidden ones in brackets and the current one starred.
  static std::string Stage() {
    std::vector<std::string> names;
    for (ModuleBase* module : Scene::Current().FindAll<ModuleBase>()) {
      const bool isCurrent = module == ModuleManager::instance().CurrentModule();
      // "(Main) A*" is a hidden Main beneath a visible current A. A hidden module gets no star,
      // even if it is the current one.
      names.push_back(module->Visible() ? module->Name() + (isCurrent ? "*" : "") : "(" + module->Name() + ")");
    }
    // The dots mean that a transition is still open.
    return Join(names, " ") + (ModuleManager::instance().Showing() ? " ..." : "");
  }

  void Expect(std::initializer_list<std::pair<const char*, const char*>> story) {
    for (const auto& [call, stage] : story) {
      // Each step starts from the stage that the one before it left, so the order of the story
      // matters.
      Play(std::string("manager:") + call);
      EXPECT_EQ(Stage(), stage) << call;
    }
  }
};

TEST_F(Modules, HooksComeInTheOrderThatScriptsLiveBy) {
  StartAtMain();
  Play("manager:ShowModule('A')");
  // The doubled hide calls here, and the doubled unhide calls below, belong to the expected order.
  // The completion comes last, after B is enabled.
  EXPECT_EQ(Play("manager:ShowModule('B', nil, true, noting 'opened', false)"),
            "AModel.Disable A.Disable B.DoInit B.AssetNames B.PermanentAsset B.OnEnter "
            "BModel.DoInit BView.DoInit BView.OnOpen "
            "AView.OnDoHide A.OnDoHide AView.OnDoHide A.OnDoHide "
            "B.ResourceIds BModel.DoEnable B.DoEnable opened");
  // Run steps no frames, so the notes below are what ReturnBack does at once. Its completion is
  // still to come.
  Run("manager:ReturnBack(noting 'returned')");
  EXPECT_EQ(TakeNotes(),
            "AView.OnDoUnhide A.OnDoUnhide A.ResourceIds AView.OnDoUnhide A.OnDoUnhide A.ResourceIds "
            "BView.BeoforeReturnBack");
  EXPECT_FALSE(ObjectCache::instance().CanGCCollect);
  // The return is still under way, so the request for C is dropped: no hook of C is noted, and the
  // frames that Play runs finish the return instead. Collection is held off until then.
  EXPECT_EQ(Play("manager:ShowModule('C')"),
            "B.forceClear BView.DoExit BModel.DoOnExit B.OnExit A.ResourceIds AModel.DoEnable A.DoEnable returned");
  EXPECT_TRUE(ObjectCache::instance().CanGCCollect);
}

TEST_F(Modules, TheStackFollowsEveryKindOfStep) {
  StartAtMain();
  // A folder in the name, as in 'ui.A', is not part of the module's name. Showing A while it lies
  // under B and C removes those two instead of adding a second A. TransTo takes A off the stage,
  // yet the ReturnBack after it brings A back.
  Expect({{"ReturnBack()", "Main*"},
          {"ShowModule('ui.A', nil, true, nil, true)", "(Main) A*"},
          {"ShowModule('A', nil, false, error)", "(Main) A*"},
          {"ShowModule('B')", "(Main) (A) B*"},
          {"ShowModule('C')", "(Main) (A) (B) C*"},
          {"ReturnBack(0)", "(Main) (A) (B) C*"},
          {"ShowModule('A')", "(Main) A*"},
          {"TransTo('B', nil, true)", "(Main) B*"},
          {"ReturnBack()", "(Main) A*"}});
  // A script can tell that its module was reached by going back.
  EXPECT_EQ(Eval("manager.CurrentModule.IsReturnBack"), true);
  Expect({{"ShowModule('B')", "(Main) (A) B*"},
          {"OpenModule('C', nil, 9)", "(Main) C*"},
          {"ReturnBack(9)", "Main*"},
          {"ShowModule('A')", "(Main) A*"},
          {"ResetMainModule('Main')", "Main*"},
          {"ChangeModule('B')", "(Main) B*"},
          {"ReturnToMainUI()", "Main*"},
          {"Clear()", ""}});
  // Clear has left no current module. The call must raise an error in the script and put nothing
  // on the stage.
  EXPECT_TRUE(Contains(ErrorOf("manager:ShowModule('A')"), "there is no current module"));
  EXPECT_EQ(Stage(), "");
}

TEST_F(Modules, NoBrokenScriptLeavesTheGameInATransition) {
  // Each script fails in its own way: while loading, in its hooks, by reporting its entry twice,
  // or by not reporting it at all.
  StartAtMain({{"Lua/BadFile.lua", "error 'broken file'"},
               {"Lua/BadHooks.lua",
                "for _, hook in ipairs{'DoInit', 'AssetNames', 'OnEnter', 'DoEnable', 'OnExit'} do "
                "_ENV[hook] = function() error 'broken hook' end end"},
               {"Lua/Twice.lua", "function OnEnter(params, entered) note(params[2]) entered() entered() end"},
               {"Lua/Stuck.lua", "function OnEnter() end"}});
  // No stage here ends in dots, so each transition was completed in spite of the error, and the
  // broken module still became the current one.
  Expect({{"ShowModule('BadFile')", "(Main) BadFile*"},
          {"TransTo('BadHooks', nil, false, function() error 'broken completion' end)", "(Main) BadHooks*"},
          {"TransTo('Absent')", "(Main) Absent*"},
          {"ReturnToMainUI()", "Main*"}});
  for (const char* error : {"broken file", "broken hook", "broken completion"}) ExpectError(error);
  EXPECT_EQ(TakeWarnings(), "The module Absent has no script");
  // `entered` is called twice, but "opened" is noted once. `two` is params[2], so the parameters
  // reach OnEnter as they were given.
  EXPECT_EQ(Play("manager:ShowModule('Twice', {1, 'two'}, false, noting 'opened')"),
            "Main.Disable two Main.OnDoHide opened");
  // Stuck does not call `entered`, so Twice stays visible and the transition open. A reset has to
  // end it from there.
  Expect({{"ShowModule('Stuck')", "(Main) Twice Stuck* ..."}, {"ResetMainModule('C')", "C*"}});
  Expect({{"ResetMainModule('Stuck')", "C Stuck*"}, {"ResetMainModule('Main')", "Main*"}});
}

TEST_F(Modules, PreloadTheirAssetsAndPlayTheirMusic) {
  StartAtMain({{"Tables/BGM.csv", "id,BGMName\nSong,music_night\n"},
               {"Lua/Song.lua", R"(
    function AssetNames(params) return params end
    function PermanentAsset() return {"gem"} end
    function OnCacheUpdate(progress) _G.progress = progress end
    function OnPermanent() note "permanent" end
    function ResourceIds(given) return {7, #given, given[1]} end)"},
               {"Lua/ResourceTopView.lua", R"(
    function InitResourceTopView(ids) note(self.item1.name, table.unpack(ids)) end
    OnUpdateResource = noting "update")"}});
  Play("Lib.ResourceManager.instance:init()");
  // ResourceIds is given a table of one element, 0, and so answers {7, 1, 0}. The view notes its
  // first item's name and then these ids, which gives "second:7:1:0". AssetNames answers the
  // parameters, so music_night is what gets preloaded.
  EXPECT_EQ(Play("manager:ShowModule('Song', {'music_night'})"), "Main.Disable Main.OnDoHide second:7:1:0 permanent");
  EXPECT_GT(Eval("progress").AsFloat(), 0);
  EXPECT_EQ(Play("Lib.MsgCenter.Broadcast(8)"), "update");
  Play("manager:ReturnBack()");
  // The table ties Song to this music, and it is still the current one after the return to Main.
  EXPECT_EQ(AudioManager::instance().CurBGMusic(), "music_night");
}

TEST_F(Modules, LeaveNoScriptBehindWhenTheyAreLeftOrReset) {
  StartAtMain();
  const auto settledReferences = [this] {
    RunFrame();
    // One pass is not enough: an object with a finalizer is freed in a later cycle than the one
    // that finalizes it, and what it held may take one more.
    for (int pass = 0; pass < 3; ++pass) LuaState::Current().CollectGarbage();
    return LuaState::Current().ReferenceCount();
  };
  // Counted at Main, where both ways of leaving end too, so any difference is a reference kept or
  // lost by A.
  const int before = settledReferences();
  for (const char* leave : {"manager:ReturnBack()", "manager:Clear() manager:ResetMainModule('Main')"}) {
    Play("manager:ShowModule('A')");
    Play(leave);
    EXPECT_EQ(settledReferences(), before) << leave;
  }
}

// Entries end in any order, navigation comes at any moment, and a reset may come from inside a completion or a hook.
// Once all is settled and the player has gone back to the bottom, the current module must be the only one left.
TEST_F(Modules, NoOrderOfEntriesAndStepsLeavesAStrayModule) {
  ContentFiles files;
  for (const char* name : {"M0", "M1", "M2", "M3"}) {
    // OnEnter stores `entered` instead of calling it, so an entry ends when the story says so. The
    // other hooks call `spring`, which may reset the manager from inside them.
    files[fmt::format("Lua/{}.lua", name)] = R"(function OnEnter(_, entered) pending[#pending + 1] = entered end
      for _, hook in ipairs{"DoEnable", "Disable", "OnDoHide", "OnDoUnhide", "OnExit"} do
        _ENV[hook] = function() spring(hook) end
      end)";
  }
  // `finish` takes the entry out before calling it, since the call may add or end others. `settle`
  // loops until none is left for the same reason. `spring` clears the trap before the reset, whose
  // own hooks would otherwise set it off again.
  Start(files, R"(
    pending = {}
    function finish(i) table.remove(pending, i)() end
    function settle() while #pending > 0 do finish(1) end end
    function resetting(name) return function() manager:ResetMainModule(name) end end
    function spring(hook)
      if trap and trap.hook == hook then
        local name = trap.name
        trap = nil
        manager:ResetMainModule(name)
      end
    end)");
  for (const unsigned seed : {1U, 6U}) {
    // The standard fixes the generator's sequence, so the seed printed with a failure gives the
    // same stories again in the same build.
    std::mt19937 random(seed);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const auto flag = [&] { return pick(2) ? "true" : "false"; };
    for (int round = 0; round < 300; ++round) {
      // The trap goes first, or the hooks run by settling and clearing could set off one left from
      // the last round.
      Run("trap = nil settle() manager:Clear() manager:ResetMainModule('M0')");
      std::string story;
      for (int move = 0; move < 8; ++move) {
        const std::string name = fmt::format("'M{}'", pick(4));
        std::string call;
        // The default takes two of the nine numbers, 7 and 8, so entries are finished more often
        // than any single other step is made.
        switch (pick(9)) {
          case 0: call = fmt::format("manager:ResetMainModule({})", name); break;
          case 1: call = fmt::format("manager:ShowModule({}, nil, {}, nil, {})", name, flag(), flag()); break;
          case 2: call = fmt::format("manager:TransTo({}, nil, {}, nil, {})", name, flag(), flag()); break;
          case 3: call = fmt::format("manager:ChangeModule({})", name); break;
          case 4: call = fmt::format("manager:ReturnBack({}, nil)", pick(3)); break;
          case 5:
            // The completion resets to a module drawn separately, so it may be the one just shown
            // or another.
            call = fmt::format("manager:ShowModule({}, nil, {}, resetting('M{}'), false)", name, flag(), pick(4));
            break;
          case 6: {
            static constexpr const char* kHooks[] = {"DoEnable", "Disable", "OnDoHide", "OnDoUnhide", "OnExit"};
            // `name` already has its quotes, and the hook gets them here. This step just sets the
            // trap; a later one springs it.
            call = fmt::format("trap = {{hook = '{}', name = {}}}", kHooks[pick(5)], name);
            break;
          }
          // With two or more waiting, the second is finished first: of a and b, b ends before a.
          default: call = "if #pending > 0 then finish(#pending > 1 and 2 or 1) end"; break;
        }
        story += call + "\n";
        Run(call);
        // A single frame, where Play would wait for the transition, lets the next step come in the
        // middle of it.
        RunFrame();
      }
      // Waiting entries are ended first, so that the return starts with none open. They are ended
      // again after it, as the return may begin entries that nothing else would finish.
      Run("settle()");
      Play("manager:ReturnToMainUI()");
      Run("settle()");
      RunFor(0.5);
      // One module must be left, the current one at the bottom. The story printed on failure is
      // the round's Lua calls in order.
      ASSERT_EQ(Scene::Current().FindAll<ModuleBase>().size(), 1U) << Stage() << " after\n"
                                                                   << story << "(seed " << seed << ")";
      ASSERT_FALSE(ModuleManager::instance().Showing()) << story;
    }
  }
}

}  // namespace
}  // namespace brenix
