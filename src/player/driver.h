// Plays the game from a Lua file as a person would, through real input events. docs/scripting.md lists its functions.
#pragma once

#include <string>

namespace brenix {

// Runs the source as a coroutine, a step at the end of each frame. An error in it, or a wait that runs out, is logged
// and ends the application with a failure. When it returns, a headless application ends too.
void StartDriver(const std::string& source, const std::string& chunkName);

}  // namespace brenix
