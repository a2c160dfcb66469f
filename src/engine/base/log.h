// The engine's three-level log. Any thread may write to it; lines go to the standard streams unless a sink takes them.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace brenix {

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);
void WriteToStreams(Level level, std::string_view text);

// The sink is called under a lock. An empty one restores the standard streams.
void SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Runs code whose failure must not reach the caller: a hook, a routine's step, a callback. False when it failed.
template <class Action>
bool RunLogged(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
    return false;
  }
}

}  // namespace brenix
