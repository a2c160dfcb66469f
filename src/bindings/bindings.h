// Everything that scripts can reach.
#pragma once

namespace brenix {

// Into the application's interpreter, before any script runs.
void InstallBindings();

}  // namespace brenix
