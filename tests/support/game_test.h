// A fixture that starts the sample's package as the player does, against the stand-in server, with a test's own files
// laid over it. Its "launcher.lua" counts the starts in the global `launches`.
#pragma once

#include <string>

#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "tests/support/content_test.h"
#include "tools/server/stand_in_server.h"

namespace brenix {

class GameTest : public ContentTest {
 protected:
  GameTest();

  // Packs the sample with the counting launcher script in place of its own, unless `files` has another.
  void PackGame(ContentFiles files = {});
  // Starts the application anew, and runs it up to the start screen's tap.
  void Boot();
  // Also taps, and runs until the scripts have taken over.
  void Launch();
  void AwaitScripts(int launches = 1);

  // Waits for an active object. While the game waits for the server its clock all but stands, so nothing times out.
  SceneObject& AwaitObject(const std::string& path);
  void AwaitServer(const std::function<bool()>& done) { Await(done, kFrameSeconds / 100); }
  // After the pause that a button needs between two presses.
  void Tap(const std::string& path);
  std::string TextOf(const std::string& path);

  StandInServer server{{.contentKey = kTestContentKey}};
};

}  // namespace brenix
