// The fixture under all others: a new application with folders of its own, a clock that moves only when frames are
// run, and a log that fails the test on any error line that the test does not take.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "tests/support/paths.h"

namespace brenix {

// What an action fails with; empty when it does not.
std::string FailureOf(const std::function<void()>& action);

// For EXPECT_TRUE; shows both texts when it fails.
testing::AssertionResult Contains(const std::string& text, const std::string& piece);

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  // Ends the application and starts another with `settings`, on the same files.
  virtual void Restart();

  void RunFrame(double seconds = kFrameSeconds);
  void RunFrames(int count);
  void RunFor(double seconds);
  // For what needs other threads or processes, frames go on for up to half a minute of real time. With `frameSeconds` 0
  // the game's clock stands still meanwhile, so that none of its time-outs can fire on a slow machine.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double frameSeconds = kFrameSeconds);

  // The same, but it throws instead of answering false.
  void Await(const std::function<bool()>& done, double frameSeconds = kFrameSeconds);

  // The lines of that level since the last call, joined by line feeds.
  std::string TakeErrors() { return Take(Log::Level::Error); }
  std::string TakeWarnings() { return Take(Log::Level::Warning); }
  std::string TakeLog() { return Take(Log::Level::Info); }

  // Each fails the test unless such a line was logged, and takes every line that holds the piece.
  void ExpectError(const std::string& piece) { Expect(piece, true); }
  void ExpectLine(const std::string& piece) { Expect(piece, false); }

  // Holds "package", "data" and "cache".
  TemporaryFolder folder;
  ApplicationSettings settings;
  std::optional<Application> application;

 private:
  std::string Take(Log::Level level);
  void Expect(const std::string& piece, bool isError);

  std::mutex logMutex_;
  std::vector<std::pair<Log::Level, std::string>> lines_;
};

}  // namespace brenix
