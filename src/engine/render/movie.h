// Full-screen movies from the package.
#pragma once

#include <string>

namespace brenix {

// Stretches the movie over the window and returns when it has ended, or when the game is asked to quit; input does not
// skip it. One that is missing or cannot be played is logged and skipped. Headless, it runs as fast as it decodes.
void PlayMovie(const std::string& name);

}  // namespace brenix
