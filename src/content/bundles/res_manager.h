// Opens bundles with their dependencies for cache groups, downloads those that are missing, and unloads those that no
// group holds. It also knows which bundle an asset is in, and reads scripts and schemas.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/bundles/asset_mapping.h"
#include "content/bundles/group_claims.h"
#include "core/singleton.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"

namespace brenix {

class ResManager : public SingletonBehaviour<ResManager> {
 public:
  using BundleAction = Delegate<void(std::shared_ptr<Bundle>)>;

  // Loads the manifest and the asset mapping. When the mapping cannot be had, that is logged and Initialized stays
  // false.
  Routine Init();
  // Opens the bundles of scripts and of schemas.
  Routine InitLoadLua();
  bool Initialized() const { return initialized_; }
  // Unloads everything. The download address stays.
  void Clear() override;

  // The name itself when it is not mapped.
  std::string BundlePathByAssetName(const std::string& assetName) const;
  std::string AssetPathByAssetName(const std::string& assetName) const;

  // Still encrypted. Empty when there is no such file.
  std::string loadLua(const std::string& luaName) const;
  std::string loadPb(const std::string& pbName) const;
  std::vector<std::string> pbNames() const;
  static std::shared_ptr<TextAsset> LoadTextAsset(const std::string& assetPath, Bundle* bundle);

  // Waits for downloads however long they take. `onComplete` gets null when the bundle cannot be had.
  Routine LoadBundle(std::string bundleName, std::string moduleName, bool keepPermanet, BundleAction onComplete);
  // Gives up on a bundle at its first failed download. `output` gets each of the named bundles that could be had.
  Routine LoadBundles(std::vector<std::string> bundleNames, BundleAction output, Delegate<void(float)> onBundleLoading,
                      bool keepPermanet, std::string moduleName);
  // Adds a group to a loaded bundle, and to those that it depends on.
  void refreshBundleModule(const std::string& bundleName, const std::string& moduleName, bool keepPermanet);

  void UnloadBundleInModule(const std::string& moduleName, bool clearCached);
  void clearUselessBundle();
  // Those that are free and were last claimed more than CanClearSince seconds ago.
  void ClearUselessBundles(const std::vector<std::string>& bundleNames);
  int bundleCount() const { return static_cast<int>(loaded_.size()); }

  // Where missing bundles are downloaded from. Empty when they are not.
  const std::string& DownBundlePath() const { return downBundlePath_; }
  void SetDownBundlePath(std::string address);

  float CanClearSince = 180;

 private:
  struct CachedBundleInfo : GroupClaims {
    std::shared_ptr<Bundle> bundle;
  };

  struct Claim {
    std::string moduleName;
    bool permanent;
  };

  // Shared by the one routine that fetches a bundle and all that wait for it.
  struct Download {
    bool hasFailed = false;
    std::shared_ptr<Bundle> bundle;
  };

  static std::string GetBundlePath(const std::string& bundleName);

  Routine LoadManifest();
  void LoadConfigs(Bundle* bundle);
  std::string ReadMappedFile(const std::string& assetName, Bundle* bundle) const;

  std::vector<std::string> GetDependencies(const std::vector<std::string>& bundleNames) const;
  // Opens the file unless the bundle is loaded, and claims it if that leaves it loaded.
  Routine OpenAndClaim(std::string bundleName, Claim claim);
  // `opened` is recorded unless the bundle is loaded already.
  void Record(const std::string& bundleName, std::shared_ptr<Bundle> opened, const Claim& claim);
  std::shared_ptr<Bundle> Recorded(const std::string& bundleName) const;
  void doClearBundles(const std::function<bool(const std::string&, CachedBundleInfo&)>& shouldUnload);

  // Null when there is no address, or the name is no bundle's.
  std::shared_ptr<Download> StartDownload(const std::string& bundleName);
  Routine DownloadBundle(std::string bundleName, std::shared_ptr<Download> download);

  bool initialized_ = false;
  std::shared_ptr<BundleManifest> manifest_;
  AssetMapping mapping_;
  std::shared_ptr<Bundle> luaBundle_;
  std::shared_ptr<Bundle> pbBundle_;
  std::string downBundlePath_;
  std::map<std::string, CachedBundleInfo> loaded_;
  std::set<std::string> opening_;
  std::map<std::string, std::weak_ptr<Download>> downloads_;
};

}  // namespace brenix
