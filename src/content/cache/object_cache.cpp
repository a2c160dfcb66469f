// Caching and reading assets. The pools are in object_cache_pools.cpp, and releasing in object_cache_release.cpp.
#include "content/cache/object_cache.h"

#include <algorithm>

#include "content/bundles/res_manager.h"
#include "core/messages/sys_delegate.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/tween/animation.h"

namespace brenix {
namespace {

const RegisterComponent<ObjectCache> kRegistered;

// How a job's progress is shared out.
constexpr float kProgressAtStart = 0.1f;
// The three shares must add up to 1, because bundle loading counts up from the first share, to
// 0.7, while asset loading counts back from 1.
constexpr float kProgressForBundles = 0.6f;
constexpr float kProgressForAssets = 0.3f;

}  // namespace

void ObjectCache::AfterAwake() { StartRoutine(autoGC()); }

void ObjectCache::CacheAssets(bool isPermanent, const std::string& groupName, progressDelegate onCaching,
                              ActionDelegate onfinished, const std::vector<std::string>& assetNames) {
  // A failing observer must not cut the job short.
  Job job{groupName, isPermanent, [onCaching](float progress) { RunLogged([&] { onCaching(progress); }); }};
  // Assets that are cached already get their claims right here, without waiting for running jobs.
  // When nothing is missing, onfinished runs before this call returns and no progress is reported.
  std::vector<std::string> missing = GetAssetsNotReady(job, assetNames);
  if (missing.empty()) return onfinished();
  StartRoutine(DoCacheAssets(std::move(job), std::move(missing), std::move(onfinished)));
}

void ObjectCache::ReadOnce(const std::string& name, ActionDelegate onRead) {
  const auto readAndRelease = [this, name, onRead] {
    // Runs after onRead, also when onRead throws, so the group does not keep the text. The group
    // bears the asset's name, so claims made elsewhere under that same group name go with it.
    const ScopeExit release(WhileAlive(this, [&] { ClearGroup(name, /*force=*/true); }));
    onRead();
  };
  CacheAssets(false, name, nullptr, readAndRelease, {name});
}

// Those that are cached gain the job's group on the way.
std::vector<std::string> ObjectCache::GetAssetsNotReady(const Job& job, const std::vector<std::string>& assetNames) {
  std::vector<std::string> missing;
  for (const std::string& name : assetNames) {
    if (IsCached(name)) {
      cachedAssets_[name].addModule(job.groupName, job.isPermanent);
      ResManager& resources = ResManager::instance();
      // The bundle is claimed along with the asset, or it could be unloaded for lack of claims
      // while this group still uses what came from it.
      resources.refreshBundleModule(resources.BundlePathByAssetName(name), job.groupName, job.isPermanent);
    } else if (!name.empty() && std::ranges::find(missing, name) == missing.end()) {
      missing.push_back(name);
    }
  }
  return missing;
}

// A job asked for before a relaunch and still waiting then belongs to a game that is gone, and the bundles that it
// would read are closed, so it never runs.
Routine ObjectCache::DoCacheAssets(Job job, std::vector<std::string> assetNames, ActionDelegate onfinished) {
  const int askedAfter = clears_;
  co_await Until([this] { return !inCaching_; });
  if (clears_ != askedAfter) co_return;
  // Set up before the flag is raised, so it is lowered again even if the job throws; otherwise
  // every later job would wait forever.
  const ScopeExit release(WhileAlive(this, [this] { SetInCaching(false); }));
  SetInCaching(true);
  // The list is checked again because an earlier job may have cached some of these assets during
  // the wait. Those only gain this group, and an empty rest makes loadFromBundle return at once.
  co_await loadFromBundle(job, GetAssetsNotReady(job, assetNames));
  job.onCaching(1);
  // The flag is still up here, so a job with missing assets that is asked for from within
  // onfinished waits until this routine has ended.
  onfinished();
}

void ObjectCache::SetInCaching(bool inCaching) {
  // Set ahead of the shutdown test, so that the flag stays right even when the hooks are no longer
  // run.
  inCaching_ = inCaching;
  if (Application::Current().IsShuttingDown()) return;
  const SysDelegate& hooks = SysDelegate::Current();
  RunLogged(inCaching ? hooks.showLoadCollider : hooks.hideLoadCollider);
}

Routine ObjectCache::loadFromBundle(Job job, std::vector<std::string> assetNames) {
  if (assetNames.empty()) co_return;
  // Names are grouped by bundle so that each bundle is loaded once. The vector keeps the order in
  // which bundles were first met, which the unordered map would lose.
  std::vector<std::string> bundleNames;
  std::unordered_map<std::string, std::vector<std::string>> namesByBundle;
  for (std::string& name : assetNames) {
    const std::string bundleName = ResManager::instance().BundlePathByAssetName(name);
    if (!namesByBundle.contains(bundleName)) bundleNames.push_back(bundleName);
    namesByBundle[bundleName].push_back(std::move(name));
  }

  job.onCaching(kProgressAtStart);
  std::vector<std::shared_ptr<Bundle>> bundles;
  // The callbacks may refer to local variables, as the routine's frame stays alive while it waits.
  // Only bundles that loaded are collected; the assets of the others stay uncached and the job
  // still finishes.
  co_await ResManager::instance().LoadBundles(
      bundleNames, [&](std::shared_ptr<Bundle> bundle) { bundles.push_back(std::move(bundle)); },
      [&](float step) { job.onCaching(kProgressAtStart + kProgressForBundles * step); }, job.isPermanent,
      job.groupName);

  const auto reportOneMore = [onCaching = job.onCaching, left = bundles.size(), all = bundles.size()]() mutable {
    // With four bundles, `left` falling to 3 gives 1 - 0.3 * 3 / 4 = 0.775, and 0 gives 1. Without
    // bundles this is not called, so it cannot divide by zero.
    onCaching(1 - kProgressForAssets * static_cast<float>(--left) / static_cast<float>(all));
  };
  const ActionDelegate onBundleCached = reportOneMore;
  std::vector<RoutineHandle> runs;
  runs.reserve(bundles.size());
  for (const auto& bundle : bundles) {
    // All routines are started before the first is waited for, so the bundles are read side by
    // side. A bundle name absent from the map yields an empty list, which makes cacheBundleAsset
    // load the whole bundle.
    runs.push_back(StartRoutine(cacheBundleAsset(job, bundle, namesByBundle[bundle->Name()], onBundleCached)));
  }
  for (const RoutineHandle& run : runs) co_await Finished(run);
}

Routine ObjectCache::cacheBundleAsset(Job job, std::shared_ptr<Bundle> bundle, std::vector<std::string> assetNames,
                                      ActionDelegate onfinished) {
  // Only a single asset outside an atlas folder is loaded alone. Otherwise everything in the
  // bundle is stored and claimed by the group, including assets that nobody asked for.
  const bool whole = assetNames.size() != 1 || bundle->Name().find("/atlas/") != std::string::npos;
  auto loading = whole ? bundle->LoadAll() : bundle->LoadOne(assetNames.front());
  for (const auto& asset : co_await loading) Store(job, asset);
  onfinished();
}

void ObjectCache::Store(const Job& job, const std::shared_ptr<Asset>& asset) {
  ObjectCacheRec& record = cachedAssets_[asset->Name()];
  // The first live asset of a name stays, except that a sprite replaces a texture of the same
  // name. The lookup above may just have made an empty record; IsCached is then false, which keeps
  // the null asset from being dereferenced.
  if (!IsCached(asset->Name()) || (IsAssetOf<Texture>(*record.asset) && IsAssetOf<Sprite>(*asset))) {
    // Replaces the whole record, so claims left from a dead asset do not carry over, and the new
    // serial makes it the latest cached.
    record = {.asset = asset, .serial = ++lastSerial_};
    if (const auto* objectTemplate = dynamic_cast<const Template*>(asset.get())) ResetSkeletonShader(*objectTemplate);
  }
  record.addModule(job.groupName, job.isPermanent);
}

void ObjectCache::ResetSkeletonShader(const Template& asset) {
  for (const auto& used : asset.AssetsOf("SkeletonGraphic", "material")) {
    auto* material = dynamic_cast<Material*>(used.get());
    if (!material) continue;
    // Looks the shader up by name and puts the one found in place of the material's own. A
    // material without a shader, or with one that is not found, gets kSkeletonShader.
    const auto known = material->GetShader() ? Shader::Find(material->GetShader()->ShaderName()) : nullptr;
    material->SetShader(known ? known : Shader::Find(kSkeletonShader));
  }
}

// A record can outlive its asset, when its bundle is unloaded first.
bool ObjectCache::IsCached(const std::string& name) const {
  const auto found = cachedAssets_.find(name);
  return found != cachedAssets_.end() && found->second.asset && found->second.asset->IsAlive();
}

std::shared_ptr<Asset> ObjectCache::SharedObject(const std::string& name) const {
  if (IsCached(name)) return cachedAssets_.at(name).asset;
  if (name.empty()) {
    Log::Info("null name Asset");
  } else {
    Log::Info("Object {} is not found.", name);
  }
  return nullptr;
}

// Defined in this source file, so it can be used only here; code elsewhere has to cast the result
// of SharedObject itself.
template <class T>
std::shared_ptr<T> ObjectCache::SharedAs(const std::string& name) const {
  return std::dynamic_pointer_cast<T>(SharedObject(name));
}

std::shared_ptr<AudioClip> ObjectCache::SharedAudioClip(const std::string& name) const {
  return SharedAs<AudioClip>(name);
}

std::shared_ptr<Sprite> ObjectCache::SharedSprite(const std::string& name) const { return SharedAs<Sprite>(name); }

std::shared_ptr<Material> ObjectCache::SharedMaterial(const std::string& name) const {
  return SharedAs<Material>(name);
}

std::shared_ptr<TextAsset> ObjectCache::SharedTextAsset(const std::string& name) const {
  return SharedAs<TextAsset>(name);
}

std::shared_ptr<Texture2D> ObjectCache::SharedTexture2D(const std::string& name) const {
  return SharedAs<Texture2D>(name);
}

// An animation component is cached as a template that has one on its root.
std::shared_ptr<AnimationClip> ObjectCache::SharedAnimationClip(const std::string& name) const {
  const auto objectTemplate = SharedAs<Template>(name);
  if (!objectTemplate) return nullptr;
  // The clip is reached through a short-lived inactive clone. Its pointer is taken before the
  // clone is destroyed and keeps the clip alive afterwards. Without an Animation on the root the
  // result is null.
  SceneObject& object = objectTemplate->Instantiate({.active = false});
  const Animation* animation = object.GetComponent<Animation>();
  auto clip = animation ? animation->Clip() : nullptr;
  object.DestroyNow();
  return clip;
}

}  // namespace brenix
