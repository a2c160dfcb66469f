/*
 * Drops lines by level, then writes the rest to the engine's log under the nearest engine level;
 * the overload with an object puts its name into the text and goes the same way.
 */
#include "core/debuger.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/object.h"

namespace brenix::Debuger {
namespace {

constexpr LogLevel kFilterLevel = LogLevel::Verbose;

// Verbose, Debug, Info and Forever all become the engine's Info, so only the name in front still
// tells them apart.
Log::Level EngineLevel(LogLevel level) {
  if (level == LogLevel::Warning) return Log::Level::Warning;
  return level == LogLevel::Error ? Log::Level::Error : Log::Level::Info;
}

}  // namespace

void Log(std::string_view message, LogLevel filter) {
  // None lies below the threshold and is dropped by the first test. Assert lies above Error and
  // would pass it, hence the second; Forever, at 1000, passes both.
  if (filter < kFilterLevel || filter == LogLevel::Assert) return;
  // Its value lies beyond those that NameOf finds.
  const std::string_view name = filter == LogLevel::Forever ? "Forever" : NameOf(filter);
  Log::Write(EngineLevel(filter), fmt::format("{0}:{1}", name, message));
}

void Log(std::string_view message, const EngineObject* context, LogLevel filter) {
  context ? Log(fmt::format("{} ({})", message, context->Name()), filter) : Log(message, filter);
}

}  // namespace brenix::Debuger
