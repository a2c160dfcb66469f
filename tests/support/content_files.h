// Content sources written inline in a test, and their packing.
#pragma once

#include <map>
#include <string>

namespace brenix {

// By path below Sources/Product ("Lua/main.lua", "UI/Box.prefab"), or beginning with "builtin/".
using ContentFiles = std::map<std::string, std::string>;

inline constexpr const char* kTestContentKey = "a key for tests";

void WriteContent(const std::string& contentFolder, const ContentFiles& files);

// A picture of one colour. `attributes` go into its root element.
std::string SvgPicture(int width = 8, int height = 8, const std::string& attributes = {});
// Silence.
std::string WavSound(double seconds = 1);

}  // namespace brenix
