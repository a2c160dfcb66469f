/*
 * Gives each test an application on fresh folders, drives it frame by frame and collects its log.
 * The log sink stores lines under a lock, the Expect and Take calls remove the ones a test
 * accounts for, and the destructor fails the test over errors that remain. Waiting mixes simulated
 * frames with a deadline in real time.
 */
#include "tests/support/engine_test.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/base/strings.h"

namespace brenix {

// Only exceptions derived from std::exception are turned into text; others pass through to the
// caller.
std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

testing::AssertionResult Contains(const std::string& text, const std::string& piece) {
  return testing::AssertionResult(text.find(piece) != std::string::npos) << "\"" << piece << "\" in \"" << text << "\"";
}

EngineTest::EngineTest()
    : settings{.packageFolder = folder / "package",
               .dataFolder = folder / "data",
               .cacheFolder = folder / "cache",
               .width = 640,
               .height = 1136,
               .manualClock = true} {
  for (const char* name : {"package", "data", "cache"}) std::filesystem::create_directory(folder / name);
  // The sink is set before the application starts, so that errors during its start count too.
  Log::SetSink([this](Log::Level level, std::string_view text) {
    const std::lock_guard lock(logMutex_);
    lines_.emplace_back(level, text);
  });
  application.emplace(settings);
}

EngineTest::~EngineTest() {
  // The application ends while the sink is still set, so errors from its shutdown are caught. The
  // sink must be gone before the lines are written out below, or each would be appended to the
  // list being walked.
  application.reset();
  Log::SetSink(nullptr);
  EXPECT_EQ(TakeErrors(), "") << "errors were logged that the test did not expect";
  if (!HasFailure()) return;
  for (const auto& [level, text] : lines_) Log::Write(level, text);
}

void EngineTest::Restart() {
  application.reset();
  application.emplace(settings);
}

void EngineTest::RunFrame(double seconds) {
  application->GetClock().Advance(seconds);
  application->RunFrame();
}

void EngineTest::RunFrames(int count) {
  while (count-- > 0) RunFrame();
}

// Rounds to whole frames: 0.5 seconds are 30 frames, and less than half a frame runs none.
void EngineTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& done, double frameSeconds) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // The condition is asked before the first frame, so one that already holds costs no game time.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrame(frameSeconds);
    std::this_thread::sleep_for(200us);
  }
  return true;
}

void EngineTest::Await(const std::function<bool()>& done, double frameSeconds) {
  if (!RunUntil(done, frameSeconds)) throw std::runtime_error("what the test waits for did not happen");
}

void EngineTest::Expect(const std::string& piece, bool isError) {
  const std::lock_guard lock(logMutex_);
  // When no error is wanted, a line of any other level matches, warnings included.
  const auto matches = [&](const auto& line) {
    return (line.first == Log::Level::Error) == isError && line.second.find(piece) != std::string::npos;
  };
  EXPECT_GT(std::erase_if(lines_, matches), 0) << "nothing was logged that holds \"" << piece << "\"";
}

std::string EngineTest::Take(Log::Level level) {
  const std::lock_guard lock(logMutex_);
  std::vector<std::string> taken;
  // The comma expression copies a matching line and then yields true, so the same pass collects
  // and removes it.
  std::erase_if(lines_, [&](const auto& line) { return line.first == level && (taken.push_back(line.second), true); });
  return Join(taken, "\n");
}

}  // namespace brenix
