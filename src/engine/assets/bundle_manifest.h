// The list of a package's bundles, each with the bundles that its assets refer to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace brenix {

class BundleManifest : public Asset {
 public:
  static constexpr const char* kAssetName = "BundleManifest";
  static constexpr const char* kExtension = ".manifest";

  using Dependencies = std::map<std::string, std::vector<std::string>>;

  // The text of the manifest, from each bundle's direct dependencies.
  static std::string Format(const Dependencies& direct);

  explicit BundleManifest(Dependencies all) : all_(std::move(all)) {}

  // Direct and indirect ones, and never the bundle itself.
  std::vector<std::string> AllDependencies(const std::string& bundleName) const;

 private:
  Dependencies all_;
};

}  // namespace brenix
