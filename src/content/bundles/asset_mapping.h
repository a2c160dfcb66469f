// From the name by which an asset is asked for to its path and its bundle. Names ignore letter case.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brenix {

// The names under which the bundles of scripts and of schemas are mapped.
inline constexpr const char* kScriptBundleKey = "lua";
inline constexpr const char* kSchemaBundleKey = "pb";

// Which bundle a file belongs in: that of its folder, or one of its own in a single-build folder.
class BundleNameRule {
 public:
  // One folder a line.
  explicit BundleNameRule(std::string_view singleBuildDirectories = {});

  std::string FormatResDir(std::string_view assetPath) const;

 private:
  std::set<std::string> singleBuildDirs_;
};

class AssetMapping {
 public:
  struct Place {
    std::string assetPath;
    std::string bundleName;
  };

  AssetMapping() = default;
  // Lines of "name,path", ended by "\r\n" and by nothing else. The first line for a name counts; one without a comma is
  // logged and skipped.
  AssetMapping(std::string_view text, const BundleNameRule& rule);

  const Place* Find(std::string_view assetName) const;

 private:
  std::unordered_map<std::string, Place> places_;
};

}  // namespace brenix
