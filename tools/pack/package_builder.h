// Turns a content folder into the files of a package, in memory.
#pragma once

#include <filesystem>
#include <string_view>

#include "tools/pack/sources.h"

namespace brenix {

Files MakePackageFiles(const std::filesystem::path& content, std::string_view key);

// The name of the manifest bundle.
std::string PackagePlatform();

}  // namespace brenix
