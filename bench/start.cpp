// How long the player takes from the start of its process to the scripts, when nothing makes it wait.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <thread>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "tests/support/process.h"
#include "tools/pack/packer.h"
#include "tools/server/stand_in_server.h"

namespace brenix {
namespace {

constexpr int kRounds = 15;
constexpr const char* kContentKey = "key";

// The start-up sets a frame rate of its own, so the limit is lifted in every frame.
constexpr const char* kDrive = R"(
Engine.Time.targetFrameRate = 0
tap("start/tap")
wait_for(function() Engine.Time.targetFrameRate = 0 end)
)";

// Replaces the quoted name of the splash in the configuration, and the launcher script with one
// whose DoInit prints the line that SecondsToStart looks for. Both edits must come before the
// package is built.
void PackSampleWithoutSplash(const std::string& content, const std::string& package) {
  std::filesystem::copy(SourcePath("sample/content"), content, std::filesystem::copy_options::recursive);
  const std::string config = content + "/builtin/config.json";
  WriteFileAtomically(config, ReplaceAll(ReadFile(config).value(), "\"Splash\"", "\"Game\""));
  WriteFileAtomically(content + "/Sources/Product/Lua/launcher.lua", "function DoInit() print('started') end");
  BuildPackage(content, package, kContentKey);
}

double SecondsToStart(const std::vector<std::string>& command) {
  // Lives outside the timed function, so that ending the process is not part of the time.
  std::optional<Process> program;
  return Bench::SecondsOf([&] {
    program.emplace(command);
    // The output is read again after the process was seen to have stopped, and only then does a
    // missing line count as failure. A program that prints and exits between two looks is thus
    // still accepted: wasRunning becomes false, but the condition finds the line and ends the loop
    // before Fail is reached.
    for (bool wasRunning = true; program->Output().find("started\n") == std::string::npos;) {
      if (!wasRunning) Fail("{} did not start: {}", command.front(), program->Output());
      wasRunning = program->IsRunning();
      // The pause limits how finely a start can be timed, to about half a millisecond for both
      // programs.
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  });
}

void Measure() {
  const StandInServer server({.contentKey = kContentKey, .longRunning = true});
  const ApplicationSettings folders = Bench::FreshSettings();
  PackSampleWithoutSplash(folders.cacheFolder + "/content", folders.packageFolder);
  const std::string driveFile = folders.cacheFolder + "/drive.lua";
  WriteFileAtomically(driveFile, kDrive);

  // Both begin at the largest double, so the first round replaces them.
  double player = std::numeric_limits<double>::max(), baseline = player;
  // The two programs take turns, so a slow spell of the machine is likely to touch both, and the
  // least time of each is kept.
  for (int round = 0; round < kRounds; ++round) {
    player = std::min(player,
                      SecondsToStart({ProgramPath("brenix"), "--headless", "--package", folders.packageFolder, "--data",
                                      folders.dataFolder, "--server", server.Url(), "--drive", driveFile}));
    baseline = std::min(baseline, SecondsToStart({ProgramPath("brenix-one-frame")}));
  }
  // For example, 50 ms against 25 ms gives 2, which is within the bound of 2.5.
  Bench::Report(fmt::format("process start to DoInit / to one frame in the same window ({:.0f} ms against {:.0f} ms)",
                            player * 1000, baseline * 1000),
                player / baseline, 2.5);
}

const Bench::Group kGroup("start", Measure);

}  // namespace
}  // namespace brenix
