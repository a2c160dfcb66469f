/*
 * Turns each libFuzzer input into one call of Fuzz(), after silencing the log and protobuf's own
 * handler. A requirement that is not met prints its place and aborts, which the fuzzer records as
 * a crash.
 */
#include "fuzz/target.h"

#include <cstdint>
#include <cstdlib>

#include <google/protobuf/stubs/logging.h>

#include "engine/base/log.h"
#include "tests/support/paths.h"

namespace brenix {

void Require(bool condition, std::source_location place) {
  if (condition) return;
  fmt::print(stderr, "{}:{}: the requirement is not met\n", place.file_name(), place.line());
  std::abort();
}

ApplicationSettings EmptyGame() {
  // Static, so that the folder outlives the call and the applications of a run share it.
  static const TemporaryFolder folder;
  return {.packageFolder = folder / "package",
          .dataFolder = folder / "data",
          .cacheFolder = folder / "cache",
          .width = 640,
          .height = 1136,
          .manualClock = true};
}

}  // namespace brenix

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brenix::Log::SetSink([](brenix::Log::Level, std::string_view) {});
  google::protobuf::SetLogHandler(nullptr);
  brenix::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
