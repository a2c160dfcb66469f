// The level-filtered logger: each line goes to the engine's log with its level's name in front. Any thread may use it.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

#include <fmt/core.h>

namespace brenix {

class EngineObject;

enum class LogLevel { None, Verbose, Debug, Info, Warning, Error, Assert, Forever = 1000 };

namespace Debuger {

void Log(std::string_view message, LogLevel filter = LogLevel::Verbose);
// Names the object that the line is about, when there is one.
void Log(std::string_view message, const EngineObject* context, LogLevel filter);

// The level is the last argument when that is a LogLevel, which then fills its placeholder with nothing; else Verbose.
template <class... Args>
void LogFormat(std::string_view message, const Args&... args) {
  LogLevel level = LogLevel::Verbose;
  [[maybe_unused]] const auto shown = [&level]<class T>(const T& argument) -> std::string {
    if constexpr (std::is_same_v<T, LogLevel>) {
      level = argument;
      return {};
    } else {
      level = LogLevel::Verbose;
      return fmt::format("{}", argument);
    }
  };
  // Braces, so that the arguments are visited in order.
  const std::tuple texts{shown(args)...};
  Log(std::apply([message](const auto&... text) { return fmt::format(fmt::runtime(message), text...); }, texts), level);
}

}  // namespace Debuger
}  // namespace brenix
