/*
 * Runs the game from command line to exit code. The options are parsed, the application is built,
 * the package checked, the window opened, the bindings installed and the first scene loaded, and a
 * driver, if asked for, starts before the frames run.
 */
#include "player/player.h"

#include <cstdlib>
#include <filesystem>

#include "bindings/bindings.h"
#include "core/settings/config.h"
#include "engine/assets/built_in.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/window.h"
#include "engine/ui/events/input.h"
#include "launch/wiring.h"
#include "player/driver.h"
#include "player/options.h"

namespace brenix {
namespace {

std::string FirstScene() { return Config::Builtin().Text("firstScene").value_or("Game"); }

int Play(const Options& options) {
  Application application(options.application);
  // Comes before the cache folder and the window, so that a wrong package fails without either.
  CheckPackage();
  std::filesystem::create_directories(CacheFolder());
  Shared<Window>().Open();
  AssembleFramework();
  LoadFirstScene();
  if (options.driveFile) {
    const std::optional<std::string> source = ReadFile(*options.driveFile);
    if (!source) Fail("cannot read {}", *options.driveFile);
    StartDriver(*source, *options.driveFile);
  }
  return application.Run();
}

}  // namespace

void AssembleFramework() {
  WireUpcalls();
  InstallBindings();
  Shared<Input>();
}

void CheckPackage() {
  if (!BuiltIn::GetBundle()) Fail("{} is not a package: brenix-pack makes one from a content folder", PackageFolder());
  if (!BuiltIn::HasScene(FirstScene())) Fail("the package has no built-in scene \"{}\" to start with", FirstScene());
}

void LoadFirstScene() { BuiltIn::LoadScene(FirstScene()); }

int RunPlayer(int argc, const char* const* argv) {
  // Stays a failure when an exception leaves the lambda before the assignment. An empty result of
  // ParseOptions is a success.
  int exitCode = EXIT_FAILURE;
  RunLogged([&] {
    const std::optional<Options> options = ParseOptions(argc, argv);
    exitCode = options ? Play(*options) : EXIT_SUCCESS;
  });
  return exitCode;
}

}  // namespace brenix
