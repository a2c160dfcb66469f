// Makes packages from content sources, and updates from pairs of packages. docs/content.md describes all three.
// A fault in the input throws, naming the file and the place, before anything is written.
#pragma once

#include <filesystem>
#include <string_view>

namespace brenix {

// Replaces the package in that folder, if there is one. The same sources and key give the same bytes.
void BuildPackage(const std::filesystem::path& content, const std::filesystem::path& package, std::string_view key);

// Writes the files that are new or changed in `newPackage` as zips, beside "fileInfos.txt" with their records and
// "version.txt" with the new content version.
void BuildUpdate(const std::filesystem::path& oldPackage, const std::filesystem::path& newPackage,
                 const std::filesystem::path& out);

}  // namespace brenix
