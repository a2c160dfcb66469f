#include "engine/assets/bundle_manifest.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_kind.h"

namespace brenix {
namespace {

AssetBuilder DecodeManifest(AssetSource source) {
  return [all = nlohmann::json::parse(source.bytes).get<BundleManifest::Dependencies>()](const AssetFinder&) mutable {
    return AssetList{std::make_shared<BundleManifest>(std::move(all))};
  };
}

const RegisterAssetKind kRegistered({BundleManifest::kExtension}, DecodeManifest);

void Collect(const BundleManifest::Dependencies& direct, const std::string& bundle, std::set<std::string>& seen,
             std::vector<std::string>& all) {
  for (const std::string& dependency : direct.at(bundle)) {
    if (!seen.insert(dependency).second) continue;
    Collect(direct, dependency, seen, all);
    all.push_back(dependency);
  }
}

}  // namespace

std::string BundleManifest::Format(const Dependencies& direct) {
  Dependencies all;
  for (const auto& [bundle, dependencies] : direct) {
    std::set<std::string> seen = {bundle};
    Collect(direct, bundle, seen, all[bundle]);
  }
  return nlohmann::json(all).dump();
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundleName) const {
  const auto found = all_.find(bundleName);
  return found == all_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace brenix
