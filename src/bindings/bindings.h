// Everything that scripts can reach.
#pragma once

#include <string>

namespace brenix {

// Into the application's interpreter, before any script runs.
void InstallBindings();

// The installed classes with their members, read from the bindings themselves so that it cannot drift from them.
std::string DescribeBindings();

}  // namespace brenix
