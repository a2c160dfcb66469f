// What the packer asks of the Lua compiler and the schema compiler. Both throw with the place of the first error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brenix {

void CheckLuaSyntax(std::string_view script);

// The descriptor set of a .proto file below `root`, with everything that it imports.
std::string CompileSchema(const std::filesystem::path& root, const std::string& file);

}  // namespace brenix
