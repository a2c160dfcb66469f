/*
 * Starts the sample game against a local server and plays it through its scene objects. Booting
 * restarts the application, launching taps the start screen and waits for the script counter.
 */
#include "tests/support/game_test.h"

#include "engine/assets/built_in.h"
#include "engine/platform/device.h"
#include "engine/ui/label.h"
#include "tests/support/pointer.h"

namespace brenix {

// The base constructor has already started an application without this address; the restart in
// Boot makes it count.
GameTest::GameTest() { settings.server = server.Url(); }

void GameTest::PackGame(ContentFiles files) {
  // emplace leaves an entry that the test supplied untouched.
  files.emplace("Lua/launcher.lua", "function DoInit() _G.launches = (launches or 0) + 1 end");
  Pack(files, Base::Sample);
}

void GameTest::Boot() {
  Restart();
  Device::Current().systemLanguage = "English";
  BuiltIn::LoadScene("Game");
  AwaitObject("start/tap");
}

void GameTest::Launch() {
  Boot();
  Tap("start/tap");
  AwaitScripts();
}

void GameTest::AwaitScripts(int launches) {
  AwaitServer([&] { return Eval("launches") == launches; });
}

SceneObject& GameTest::AwaitObject(const std::string& path) {
  if (!RunUntil([&] { return SceneObject::Find(path); }, kFrameSeconds / 100)) Fail("{} did not appear", path);
  return *SceneObject::Find(path);
}

void GameTest::Tap(const std::string& path) {
  AwaitObject(path);
  RunFrame(1);
  // Looked up anew, since the object may have been replaced during the frame.
  Pointer::Tap(AwaitObject(path));
}

std::string GameTest::TextOf(const std::string& path) { return AwaitObject(path).GetComponent<Label>()->GetText(); }

}  // namespace brenix
