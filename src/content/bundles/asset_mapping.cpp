/*
 * Turns the mapping text into a lookup from lowercase asset name to path and bundle. The bundle is
 * worked out by the rule once, while the text is read, so Find is a plain lookup.
 */
#include "content/bundles/asset_mapping.h"

#include "content/bundles/resource_settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace brenix {

BundleNameRule::BundleNameRule(std::string_view singleBuildDirectories) {
  // A "\r\n" becomes two line breaks, and the blank line between them is skipped below.
  for (const std::string& line : Split(ReplaceAll(singleBuildDirectories, "\r", "\n"), "\n")) {
    if (!Trim(line).empty()) singleBuildDirs_.insert(ToLower(Trim(line)));
  }
}

std::string BundleNameRule::FormatResDir(std::string_view assetPath) const {
  const std::string path = ToLower(assetPath);
  const std::string directory = path.substr(0, path.rfind('/'));
  // "Art/Icons/Sword.png" gives "art/icons", or "art/icons/sword.png" if that folder is a
  // single-build one. A path without a dot counts as a folder and is returned whole, in lowercase.
  return path.find('.') == std::string::npos || singleBuildDirs_.contains(directory) ? path : directory;
}

AssetMapping::AssetMapping(std::string_view text, const BundleNameRule& rule) {
  for (const std::string& line : Split(text, ResourceSettings::LINE_SPERATOR)) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = Split(line, ",");
    if (fields.size() < 2) {
      Log::Error("The asset mapping has a line without a comma: {}", line);
      continue;
    }
    // The name is lowercased just as Find does it. The path keeps its letter case, and emplace
    // leaves an earlier entry for the same name in place.
    places_.emplace(ToLower(fields[0]), Place{fields[1], rule.FormatResDir(fields[1])});
  }
}

const AssetMapping::Place* AssetMapping::Find(std::string_view assetName) const {
  const auto found = places_.find(ToLower(assetName));
  return found == places_.end() ? nullptr : &found->second;
}

}  // namespace brenix
