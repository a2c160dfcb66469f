// The player's command line.
#pragma once

#include <optional>
#include <string>

#include "engine/base/application.h"

namespace brenix {

struct Options {
  ApplicationSettings application;
  // The Lua file that plays the game in a person's place.
  std::optional<std::string> driveFile;
};

// Nothing when the line only asked for help or for the bindings, which has then been printed. Fails, in one line, on a
// bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace brenix
