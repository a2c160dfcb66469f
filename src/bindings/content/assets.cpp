/*
 * Registers the resource paths and settings, the ResManager that loads bundles and the ObjectCache
 * that hands out shared assets. Most members are bound directly. Small adapters stand in where a
 * C++ signature does not suit a script's call: a list to be filled, a name that may be nil, a type
 * argument that has no use here, or a function that needs no instance.
 */
#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "content/bundles/res_manager.h"
#include "content/bundles/resource_settings.h"
#include "content/cache/object_cache.h"
#include "engine/assets/asset_kind.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/tween/animation.h"

namespace brenix {
namespace {

// The list is filled in place.
Routine LoadBundles(ResManager& manager, std::vector<std::string> bundleNames, LuaTable output,
                    progressDelegate onBundleLoading, bool keepPermanet, std::string moduleName) {
  // This function is no coroutine: it passes on the manager's routine, and its own parameters are
  // gone once it returns. The lambda therefore captures output by value and keeps its own handle
  // to the script's table for bundles that arrive later.
  const auto append = [output](const std::shared_ptr<Bundle>& bundle) { output.Append(bundle); };
  return manager.LoadBundles(std::move(bundleNames), append, std::move(onBundleLoading), keepPermanet,
                             std::move(moduleName));
}

// A name that is nil counts as empty.
template <auto Read>
auto ReadCached(const ObjectCache& cache, const std::optional<std::string>& name) {
  // Read is a member pointer fixed at compile time, so each getter yields a separate function
  // whose address can be bound below. The plain auto return type drops a reference, so the caller
  // gets a value of its own.
  return (cache.*Read)(name.value_or(""));
}

// Scripts pass a type as well, but the name alone picks the asset, and the result comes back as
// the base type Asset.
std::shared_ptr<Asset> SharedObjectByType(const ObjectCache& cache, const std::optional<std::string>& name,
                                          const Value& /*assetType*/) {
  return ReadCached<&ObjectCache::SharedObject>(cache, name);
}

void BindResourceSettings(const LuaTable& library) {
  using namespace ResourceSettings;
  // A Constant hands over its value now, at registration. A StaticProperty or Static hands over
  // only an address, so none of those functions is called here.
  Toolbox(library, "ResourceSettings")
      .Constant("PRODUCT_PATH_SOURCES", PRODUCT_PATH_SOURCES)
      .Constant("SourcesGlobalConf", SourcesGlobalConf)
      .Constant("SourcesSingleBuildDirConf", SourcesSingleBuildDirConf)
      .Constant("SourcesAssetMappingConf", SourcesAssetMappingConf)
      .Constant("FileInfoConf", FileInfoConf)
      .Constant("RESTABLE_NAME", RESTABLE_NAME)
      .Constant("CONFIG_NAME", CONFIG_NAME)
      .Constant("HINTINFO_NAME", HINTINFO_NAME)
      .Constant("LINE_SPERATOR", LINE_SPERATOR)
      .Constant("LoadFromBundle", LoadFromBundle)
      .Constant("versionKey", versionKey)
      .StaticProperty<&ResourceSettings::Platform>("Platform")
      .StaticProperty<&LocalResPath>("LocalResPath")
      .StaticProperty<&ResRoot>("ResRoot")
      .StaticProperty<&ResUnzipPath>("ResUnzipPath")
      .StaticProperty<&DownloadPath>("DownloadPath")
      .StaticProperty<&BackUpdatePath>("BackUpdatePath")
      .Static<&GetBundlePath>("GetBundlePath")
      .Static<&GetLocalBundlePath>("GetLocalBundlePath")
      .Static<&fileName>("fileName")
      .Static<&LocalResKey>("LocalResKey")
      .Static<&backUpdateKey>("backUpdateKey")
      .Static<&hasBackUpdated>("hasBackUpdated")
      .Static<&updatedKey>("updatedKey")
      .Static<&unzipUpdateKey>("unzipUpdateKey")
      .Static<&unzipBackUpdateKey>("unzipBackUpdateKey");
}

// Scripts call this on the manager, while the C++ function needs no instance. The unnamed first
// parameter takes up that instance, so that the function can be bound with Method like its
// neighbours.
std::shared_ptr<TextAsset> LoadTextAsset(const ResManager&, const std::string& assetPath, Bundle* bundle) {
  return ResManager::LoadTextAsset(assetPath, bundle);
}

}  // namespace

void BindAssetCache(const LuaTable& library) {
  BindResourceSettings(library);

  // LoadTextAsset and LoadBundles, written without the class in front, are the adapters above,
  // though scripts see them under the manager's own names. Initialized is given a getter alone,
  // whereas DownBundlePath has a setter too.
  Singleton<ResManager>(library)
      .Method<&ResManager::Init>("Init")
      .Method<&ResManager::InitLoadLua>("InitLoadLua")
      .Property<&ResManager::Initialized>("Initialized")
      .Property<&ResManager::DownBundlePath, &ResManager::SetDownBundlePath>("DownBundlePath")
      .Field<&ResManager::CanClearSince>("CanClearSince")
      .Method<&ResManager::BundlePathByAssetName>("BundlePathByAssetName")
      .Method<&ResManager::AssetPathByAssetName>("AssetPathByAssetName")
      .Method<&ResManager::loadLua>("loadLua")
      .Method<&ResManager::loadPb>("loadPb")
      .Method<&ResManager::pbNames>("pbNames")
      .Method<&LoadTextAsset>("LoadTextAsset")
      .Method<&ResManager::LoadBundle>("LoadBundle")
      .Method<&LoadBundles>("LoadBundles")
      .Method<&ResManager::refreshBundleModule>("refreshBundleModule")
      .Method<&ResManager::UnloadBundleInModule>("UnloadBundleInModule")
      .Method<&ResManager::clearUselessBundle>("clearUselessBundle")
      .Method<&ResManager::ClearUselessBundles>("ClearUselessBundles")
      .Method<&ResManager::bundleCount>("bundleCount");

  // The Shared getters go through ReadCached or SharedObjectByType, so a nil name becomes a lookup
  // of the empty name. The settings for clearing are bound as fields, with no getter or setter
  // function in between.
  Singleton<ObjectCache>(library)
      .Method<&ObjectCache::CacheAssets>("CacheAssets")
      .Property<&ObjectCache::InCaching>("InCaching")
      .Method<&ReadCached<&ObjectCache::SharedAudioClip>>("SharedAudioClip")
      .Method<&ReadCached<&ObjectCache::SharedSprite>>("SharedSprite")
      .Method<&ReadCached<&ObjectCache::SharedMaterial>>("SharedMaterial")
      .Method<&ReadCached<&ObjectCache::SharedTextAsset>>("SharedTextAsset")
      .Method<&ReadCached<&ObjectCache::SharedTexture2D>>("SharedTexture2D")
      .Method<&ReadCached<&ObjectCache::SharedAnimationClip>>("SharedAnimationClip")
      .Method<&SharedObjectByType>("SharedObjectByType")
      .Method<&ObjectCache::CreateObject>("CreateObject")
      .Method<&ObjectCache::Recycle>("Recycle")
      .Method<&ObjectCache::WarmupGameObject>("WarmupGameObject")
      .Method<&ObjectCache::ClearGroup>("ClearGroup")
      .Method<&ObjectCache::ForceClearUseless>("ForceClearUseless")
      .Method<&ObjectCache::ForceGC>("ForceGC")
      .Field<&ObjectCache::CanGCCollect>("CanGCCollect")
      .Field<&ObjectCache::clearCacheInterval>("clearCacheInterval")
      .Field<&ObjectCache::clearAssetCount>("clearAssetCount")
      .Field<&ObjectCache::clearAssetMaxCount>("clearAssetMaxCount")
      .Field<&ObjectCache::clearBundleCount>("clearBundleCount")
      .Field<&ObjectCache::canClearSince>("canClearSince")
      .Field<&ObjectCache::mustGC>("mustGC")
      .Field<&ObjectCache::enableAutoGC>("enableAutoGC");
}

}  // namespace brenix
