// Start-up, and what the asset mapping answers. Loading and release are in res_manager_loading.cpp.
#include "content/bundles/res_manager.h"

#include "content/bundles/resource_settings.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace brenix {
namespace {

const RegisterComponent<ResManager> kRegistered;

constexpr const char* kConfigGroup = "GlobalRes";
constexpr const char* kScriptGroup = "scriptcore";

}  // namespace

// The manifest comes before the first LoadBundle. Only LoadConfigs sets the flag tested here, so
// after a failed start a later call tries everything again.
Routine ResManager::Init() {
  if (initialized_) co_return;
  co_await LoadManifest();
  co_await LoadBundle(ResourceSettings::SourcesGlobalConf, kConfigGroup, true,
                      [this](const std::shared_ptr<Bundle>& bundle) { LoadConfigs(bundle.get()); });
}

Routine ResManager::LoadManifest() {
  const std::string name = ResourceSettings::Platform();
  std::shared_ptr<Bundle> bundle = co_await Bundle::Open(GetBundlePath(name));
  if (!bundle) {
    Log::Error("The bundle manifest {} cannot be opened; waiting for a download", GetBundlePath(name));
    // SetDownBundlePath ends this wait by storing an address that is not empty.
    co_await Until([this] { return !downBundlePath_.empty(); });
    const auto download = StartDownload(name);
    co_await Until([&] { return download->bundle != nullptr; });
    bundle = download->bundle;
  }
  const AssetList assets = co_await bundle->LoadOne(BundleManifest::kAssetName);
  manifest_ = assets.empty() ? nullptr : std::dynamic_pointer_cast<BundleManifest>(assets.front());
  // Closes the bundle but keeps its assets, since manifest_ is still in use.
  bundle->Unload(/*withAssets=*/false);
}

// A null bundle makes both reads null and ends in the logged error, with the old mapping and the
// flag untouched.
void ResManager::LoadConfigs(Bundle* bundle) {
  const auto directories = LoadTextAsset(ResourceSettings::SourcesSingleBuildDirConf, bundle);
  const auto mapping = LoadTextAsset(ResourceSettings::SourcesAssetMappingConf, bundle);
  if (!directories || !mapping) {
    return Log::Error("The global configuration {} cannot be loaded", ResourceSettings::SourcesGlobalConf);
  }
  // The folder list has to be read before the mapping, because the rule made from it decides the
  // bundle of every mapped asset.
  mapping_ = AssetMapping(mapping->Text(), BundleNameRule(directories->Text()));
  initialized_ = true;
}

// Needs the mapping from Init to find the two bundles; without an entry, the key itself is used as
// the bundle name. Both are claimed as permanent, and the callbacks keep them for loadLua and
// loadPb.
Routine ResManager::InitLoadLua() {
  co_await LoadBundle(BundlePathByAssetName(kScriptBundleKey), kScriptGroup, true,
                      [this](std::shared_ptr<Bundle> bundle) { luaBundle_ = std::move(bundle); });
  co_await LoadBundle(BundlePathByAssetName(kSchemaBundleKey), kScriptGroup, true,
                      [this](std::shared_ptr<Bundle> bundle) { pbBundle_ = std::move(bundle); });
}

void ResManager::Clear() {
  initialized_ = false;
  // The condition holds for every bundle, so even permanent ones are selected.
  doClearBundles([](const auto&...) { return true; });
  mapping_ = {};
}

std::string ResManager::BundlePathByAssetName(const std::string& assetName) const {
  const AssetMapping::Place* place = mapping_.Find(assetName);
  return place ? place->bundleName : assetName;
}

// Unlike BundlePathByAssetName, this gives an empty string for a name that is not mapped.
std::string ResManager::AssetPathByAssetName(const std::string& assetName) const {
  const AssetMapping::Place* place = mapping_.Find(assetName);
  return place ? place->assetPath : std::string();
}

std::string ResManager::loadLua(const std::string& luaName) const { return ReadMappedFile(luaName, luaBundle_.get()); }

std::string ResManager::loadPb(const std::string& pbName) const { return ReadMappedFile(pbName, pbBundle_.get()); }

// An unmapped name, a bundle that is not open and a file that is not found all give an empty
// string, which looks the same as an empty file.
std::string ResManager::ReadMappedFile(const std::string& assetName, Bundle* bundle) const {
  const AssetMapping::Place* place = mapping_.Find(assetName);
  const auto file = place ? LoadTextAsset(place->assetPath, bundle) : nullptr;
  return file ? file->Bytes() : std::string();
}

std::vector<std::string> ResManager::pbNames() const {
  std::vector<std::string> names;
  if (!pbBundle_) return names;
  for (const std::string& file : pbBundle_->AssetFiles()) {
    if (!file.ends_with(".pb.bytes")) continue;
    // Only the last extension is cut and backslashes become slashes before fileName sees it:
    // "a\login.pb.bytes" becomes "a/login.pb".
    names.push_back(ResourceSettings::fileName(ReplaceAll(file.substr(0, file.rfind('.')), "\\", "/")));
  }
  return names;
}

// Assets are loaded by bare file name: "Sources/Config/items.txt" asks the bundle for "items". The
// dot is looked for after the last slash, so one in a folder name does not count as an extension.
std::shared_ptr<TextAsset> ResManager::LoadTextAsset(const std::string& assetPath, Bundle* bundle) {
  const std::string_view file = AfterLast(assetPath, '/');
  const size_t dot = file.rfind('.');
  if (dot == std::string_view::npos) {
    Log::Error("LoadAsset路径错误,应该形如Sources/Product/.../xx.prefab，一定要有扩展名!");
    return nullptr;
  }
  return bundle ? bundle->LoadNow<TextAsset>(file.substr(0, dot)) : nullptr;
}

void ResManager::SetDownBundlePath(std::string address) {
  // Ends the address with a slash so that a name can be appended. An empty address stays empty, as
  // that is what means no downloads.
  if (!address.empty() && !address.ends_with('/')) address += '/';
  downBundlePath_ = std::move(address);
}

// Empty for a name that would lead outside the folders.
std::string ResManager::GetBundlePath(const std::string& bundleName) {
  const auto updated = SafeJoin(ResourceSettings::ResRoot(), bundleName);
  if (!updated) return {};
  // A file under ResRoot wins over the local one of the same name. The local path is returned
  // without checking that it exists.
  return FileExists(*updated) ? *updated : ResourceSettings::GetLocalBundlePath(bundleName);
}

}  // namespace brenix
