#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace brenix::Log {
namespace {

// The one thing that is the process's instead of the application's, since threads log while it starts and ends.
struct Output {
  std::mutex mutex;
  Sink sink;
};

Output& GetOutput() {
  static Output output;
  return output;
}

}  // namespace

void WriteToStreams(Level level, std::string_view text) {
  std::FILE* stream = level == Level::Info ? stdout : stderr;
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  const std::string line = fmt::format("{}{}\n", prefix, text);
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

void Write(Level level, std::string_view text) {
  Output& output = GetOutput();
  const std::lock_guard lock(output.mutex);
  output.sink ? output.sink(level, text) : WriteToStreams(level, text);
}

void SetSink(Sink sink) {
  Output& output = GetOutput();
  const std::lock_guard lock(output.mutex);
  output.sink = std::move(sink);
}

}  // namespace brenix::Log
