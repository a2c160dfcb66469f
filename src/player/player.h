// Puts the floors together and starts the game of a package.
#pragma once

namespace brenix {

// Fills the upcalls, installs the bindings and the input, in the current application.
void AssembleFramework();

// Fails, in one line, unless the package folder holds a game that can start.
void CheckPackage();

// Loads the scene that the built-in configuration names as "firstScene", or else "Game".
void LoadFirstScene();

// The whole program. Answers its exit code.
int RunPlayer(int argc, const char* const* argv);

}  // namespace brenix
