// The fixture of the tutorial's tests: a game whose module "School" shows the view "Desk", with a control of each kind,
// and can open "Popup" and "Board" over it. The desk's script notes its hooks; its condition `Ready` is the global
// `ready`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/game_test.h"

namespace brenix {

class GuideTest : public GameTest {
 protected:
  // Cells by column. Unless a row says otherwise it is in group 1 of module 1, on the desk, and shows its id as text.
  using Rows = std::vector<std::map<std::string, std::string>>;

  void PackGuide(const Rows& rows, ContentFiles more = {});
  // From the start screen to the desk, with the progress fetched. The player has no level yet.
  void LogIn();
  void EnterSchool();
  void StartGuide(const Rows& rows, const ContentFiles& more = {});

  // Runs the source and lets things settle.
  void Play(const std::string& source = {});
  // The speaker's text; otherwise "mask", or "free" when the player can touch the game.
  std::string Showing();
  std::string TakeNotes();
  // Those not yet taken, once there are `count`. Each is its step's id and, with a record, the module's id and status
  // and each group's status, starred when its key step is passed: "4(1=1: 2* 0)".
  std::string TakeReports(size_t count);

 private:
  size_t reportsTaken_ = 0;
};

}  // namespace brenix
