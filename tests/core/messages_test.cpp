/*
 * Checks the message centre, the data and device singletons, the table names scripts see, and the
 * log prefixes. Most tests subscribe Lua handlers that note their calls, so the order of the notes
 * is the order of delivery. The last test needs no Lua and catches log lines in a sink of its own.
 */
#include "core/debuger.h"
#include "core/messages/msg_center.h"
#include "engine/platform/device.h"
#include "tests/support/library_test.h"

namespace brenix {
namespace {

using testing::HasSubstr;

using Messages = LibraryTest;

// old is subscribed before new and so is called after it. Subscribing it again adds no second
// call. The payload is compared by identity, so the handler has to get the very table that was
// broadcast, and message 17, which has no handler, passes without an error.
TEST_F(Messages, ReachEachHandlerOnceNewestFirstWithTheirPayload) {
  Run(R"(
    local payload, old = {}, noting("old")
    Lib.MsgCenter.Subscribe(Lib.SysMsgDef.Notify_Hint, old)
    Lib.MsgCenter.Subscribe(16, old)
    Lib.MsgCenter.Subscribe(16, function(info) note("new", info == payload) end)
    Lib.MsgCenter.Broadcast(16, 7)
    Lib.MsgCenter.Unsubscribe(16, old)
    Lib.MsgCenter.Broadcast(16, payload)
    Lib.MsgCenter.Broadcast(17)
  )");
  EXPECT_EQ(TakeNotes(), "new false, old 7, new true");
}

// The failing handler is the newest and runs first, so the older one is reached only if the error
// is caught for each handler separately.
TEST_F(Messages, GoOnPastAFailingHandler) {
  Run(R"(
    Lib.MsgCenter.Subscribe(1, noting("older"))
    Lib.MsgCenter.Subscribe(1, function() error("broken") end)
    Lib.MsgCenter.Broadcast(1)
  )");
  EXPECT_EQ(TakeNotes(), "older nil");
  EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("MsgCenter Broadcast Exception! "), HasSubstr("broken")));
}

// The third handler runs first and changes the list while it is being walked. The removed first is
// skipped in the same broadcast, and the added late is not called in it. For message 2 the newest
// handler clears the centre, which stops the older one and leaves message 1 without handlers.
TEST_F(Messages, SurviveHandlersThatChangeTheSubscriptions) {
  Run(R"(
    local Center, first = Lib.MsgCenter, noting("first")
    Center.Subscribe(1, first)
    Center.Subscribe(1, noting("second"))
    Center.Subscribe(1, function()
      note("third")
      Center.Unsubscribe(1, first)
      Center.Subscribe(1, noting("late"))
    end)
    Center.Broadcast(1, 0)

    Center.Subscribe(2, noting("cleared"))
    Center.Subscribe(2, function() Center.instance:Clear() end)
    Center.Broadcast(2)
    Center.Broadcast(1)
  )");
  EXPECT_EQ(TakeNotes(), "third, second 0");
}

// Unsubscribe must not go through an accessor that creates the singleton.
TEST_F(Messages, UnsubscribingCreatesNoCentre) {
  Run("Lib.MsgCenter.Unsubscribe(1, print)");
  EXPECT_EQ(MsgCenter::Existing(), nullptr);
}

// An empty value still sends message 21, with length 0, but nil sends nothing. Version 1 << 40
// does not fit in 32 bits, so it shows that the number stays whole. Clear resets both versions and
// leaves IsLogined as it was.
TEST_F(Messages, CarryEveryDataItemThatHasBytes) {
  Run(R"(
    Lib.MsgCenter.Subscribe(21, function(item) note(item.key, #item.val, item.opType, item.version) end)
    local data = Lib.AppData.instance
    data:updateValue("hero", "", Lib.OpType.opType_Remove, 1 << 40)
    data:updateValue("none", nil, 0, 0)
    data.Version, data.SysTblVersion, data.IsLogined = 5, 6, true
    data:Clear()
    note(data.Version, data.SysTblVersion, data.IsLogined)
  )");
  EXPECT_EQ(TakeNotes(), "hero 0 2 1099511627776, 0 0 true");
}

using DeviceSettings = LibraryTest;

TEST_F(DeviceSettings, AreAppliedWhenTheSingletonIsMade) {
  Device::Current().memoryMegabytes = 1000;
  // Starts at 1 so that the 0 expected below can only come from making the singleton or setting
  // its frame rate.
  GetClock().vSyncCount = 1;
  Run("assert(Lib.InitBehaviour.instance.NeedSaveMem); Lib.InitBehaviour.instance.TargetFrameRate = 30");
  EXPECT_EQ(GetClock().targetFrameRate, 30);
  EXPECT_EQ(GetClock().vSyncCount, 0);
  EXPECT_FALSE(Device::Current().multiTouch);
}

using TableNames = LibraryTest;

TEST_F(TableNames, ReachScripts) {
  Run("note(Lib.UIOpenTbl.tblName, Lib.ConstantTbl.val, Lib.ClientData.SubSkill.actorTbl, "
      "Lib.ClientData.ItemBase.chipCount)");
  EXPECT_EQ(TakeNotes(), "UIOpenBase val Subskill chipCount");
}

// None and Assert print nothing, and Forever goes to the engine's Info level. LogFormat takes a
// trailing LogLevel as the level and not as text, so {1} becomes empty; without one the level is
// Verbose. Log leaves braces alone.
TEST(Debuger, PrefixesEachLineAndPicksTheEnginesLevel) {
  using Line = std::pair<Log::Level, std::string>;
  std::vector<Line> lines;
  Log::SetSink([&lines](Log::Level level, std::string_view text) { lines.emplace_back(level, text); });
  for (const LogLevel level : {LogLevel::None, LogLevel::Error, LogLevel::Assert, LogLevel::Forever}) {
    Debuger::Log("{text}", level);
  }
  Debuger::LogFormat("n={0}{1}", 5, LogLevel::Warning);
  Debuger::LogFormat("n={0}", 5);
  // The sink refers to the local lines, so it has to be removed before this function ends.
  Log::SetSink(nullptr);
  EXPECT_THAT(lines,
              testing::ElementsAre(Line(Log::Level::Error, "Error:{text}"), Line(Log::Level::Info, "Forever:{text}"),
                                   Line(Log::Level::Warning, "Warning:n=5"), Line(Log::Level::Info, "Verbose:n=5")));
}

}  // namespace
}  // namespace brenix
