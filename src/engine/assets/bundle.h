// An open bundle and the assets taken from it, shared by whoever opened it. Its assets may refer to those of other
// bundles, which must be open by the time they are loaded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"
#include "engine/assets/pending.h"

namespace brenix {

class BundleFile;
struct BundleEntry;

class Bundle : public Object {
 public:
  // Null for a file that is missing, truncated or no bundle.
  static Pending<std::shared_ptr<Bundle>> Open(std::string path);
  static Pending<std::shared_ptr<Bundle>> OpenBytes(std::string bytes);
  static std::shared_ptr<Bundle> OpenNow(const std::string& path);

  // Frees the assets that nothing but their bundle holds. They are read again when they are next asked for.
  static void SweepUnusedAssets();

  explicit Bundle(std::shared_ptr<const BundleFile> file);

  const std::string& Name() const { return name_; }
  // Each with its extension.
  std::vector<std::string> AssetFiles() const;

  // Asset names have no extension and ignore letter case. An asset that cannot be read is logged and left out.

  // The principal asset of that name: of a picture, the sprite.
  Pending<AssetList> LoadOne(std::string_view assetName);
  Pending<AssetList> LoadAll();
  // Null when there is no such asset of that kind.
  std::shared_ptr<Asset> LoadNow(std::string_view assetName, ObjectFilter wanted);
  template <class T>
  std::shared_ptr<T> LoadNow(std::string_view assetName) {
    return std::static_pointer_cast<T>(LoadNow(assetName, IsAssetOf<T>));
  }

  // After this the bundle counts as destroyed and gives nothing.
  void Unload(bool withAssets);

 private:
  class Batch;

  static std::shared_ptr<Bundle> Adopt(std::shared_ptr<const BundleFile> file);
  static std::shared_ptr<Bundle> Named(const std::string& name);
  static AssetFinder FinderFor(const BundleEntry& entry);

  const BundleEntry* Find(std::string_view assetName) const;
  const AssetList* Loaded(const BundleEntry& entry) const;
  AssetList Take(const BundleEntry& entry);

  std::string name_;
  std::shared_ptr<const BundleFile> file_;
  // Read in the background and not yet built.
  std::map<const BundleEntry*, AssetBuilder> decoded_;
  std::map<const BundleEntry*, AssetList> loaded_;
  // Also those that a sweep has let go of.
  std::vector<std::weak_ptr<Asset>> taken_;
};

}  // namespace brenix
