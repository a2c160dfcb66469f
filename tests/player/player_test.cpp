/*
 * Starts the player as a child process and judges it by its exit code, its output, the screenshot
 * it writes and the requests that reach the test's server. Some tests give it options or packages
 * that it must refuse; the others hand it a Lua script through Drive, and how the script ends
 * decides the exit code.
 */
#include "tests/player/player_test.h"

#include <algorithm>

#include "net/http/messages.h"
#include "proto/session.pb.h"

namespace brenix {
namespace {

class Player : public PlayerTest {
 protected:
  // Counting line breaks shows that the message is the whole output, with nothing printed around
  // it.
  static void ExpectOneLineFailure(const std::vector<std::string>& command, const std::string& piece) {
    Process player(command);
    EXPECT_EQ(player.Wait(), 1) << piece;
    EXPECT_TRUE(Contains(player.Output(), piece));
    EXPECT_EQ(std::ranges::count(player.Output(), '\n'), 1) << player.Output();
  }
};

TEST_F(Player, RefusesABadOptionInOneLine) {
  const std::string package = "--package=" + PackageFolder();
  // The size 0x100 has the right form but a width of zero, and is refused in the same words as
  // 640.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "--package is required"},
      {{"--package", folder / "absent"}, "absent"},
      {{package, "--colour"}, "--colour"},
      {{package, "--size", "640"}, "--size: expected WIDTHxHEIGHT"},
      {{package, "--size", "0x100"}, "--size: expected WIDTHxHEIGHT"},
      {{package, "--server", "localhost"}, "--server: expected an address"},
      {{package, "--drive", folder / "absent.lua"}, "absent.lua"}};
  for (auto [command, piece] : cases) {
    command.insert(command.begin(), ProgramPath("brenix"));
    ExpectOneLineFailure(command, piece);
  }
}

TEST_F(Player, RefusesAnUnusablePackageInOneLine) {
  ExpectOneLineFailure(Command(), "is not a package");
  Pack({{"builtin/config.json", R"({"firstScene": "Nowhere"})"}});
  ExpectOneLineFailure(Command(), "no built-in scene \"Nowhere\"");
  // Command passes no --server, unlike Drive, so this package still lacks an address.
  PackQuickGame();
  ExpectOneLineFailure(Command(), "names no \"server\"");
}

TEST_F(Player, IsDrivenFromTheSplashScreenThroughARelaunchAndReportsItsQuitting) {
  PackGame();
  // The dialog is hidden before the loop, since it would take the tap. The second turn broadcasts
  // a relaunch first, so the start button must come back and launches must reach 2.
  Process player = Drive(R"(
    local Lib = Client.Library
    wait_for("start/tap", 120)
    tap("RepaireBtn")
    wait_for("MessageView")
    tap("start/tap")  -- The dialog covers it.
    wait(0.3)
    assert(Engine.SceneObject.Find("RepaireBtn"), "the tap went through the dialog")
    screenshot("shots/start.png")
    Engine.SceneObject.Find("start").transform:Find("MessageView").sceneObject:SetActive(false)
    for launch = 1, 2 do
      if launch > 1 then Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_ReLaunch) end
      tap("start/tap")
      wait_for(function() return launches == launch end, 120)
    end
    Lib.HttpBehaviour.instance:SetGameHttpServerURL(")" +
                         server.Url() + R"(")
    Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_RecordOnline))");
  EXPECT_EQ(player.Wait(), 0) << player.Output();
  EXPECT_FALSE(Contains(player.Output(), "error"));
  EXPECT_TRUE(ReadFile(folder / "shots/start.png").value_or("").starts_with("\x89PNG"));
  const auto reports = server.Game().Requests("recordOnline");
  // The script broadcasts Notify_RecordOnline once, yet two reports must arrive. The count is
  // asserted because back() of an empty list is undefined.
  ASSERT_EQ(reports.size(), 2);
  EXPECT_EQ(ParseMessage<RecordOnlineReq>(reports.back().bytes)->type(), 2);
}

TEST_F(Player, EndsWithTheDriversCode) {
  PackQuickGame();
  // An error placed after quit shows that quit does not return. The line break before error('on
  // purpose') makes the reported place drive.lua:2.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"local from = Engine.Time.realTime wait(0.2) print(Engine.Time.realTime - from >= 0.2)", 0, "true"},
      {"quit() error('went on')", 0, ""},
      {"wait(0) quit(7) error('went on')", 7, ""},
      {"wait(0)\nerror('on purpose')", 1, "drive.lua:2: on purpose"},
      {"wait_for('no/such', 0.1)", 1, "drive.lua:1: gave up waiting for no/such"},
      {"wait_for(function() end, 0)", 1, "gave up waiting for a condition"},
      {"tap(", 1, "drive.lua:1:"}};
  for (const auto& [script, code, piece] : cases) {
    Process player = Drive(script);
    EXPECT_EQ(player.Wait(), code) << script;
    EXPECT_TRUE(Contains(player.Output(), piece));
    // Code 7 is the script's own choice and no error, so the word goes with code 1 alone.
    EXPECT_EQ(static_cast<bool>(Contains(player.Output(), "error:")), code == 1) << player.Output();
  }
}

}  // namespace
}  // namespace brenix
