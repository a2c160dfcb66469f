// The asset cache. An asset is first cached by name for a group, which takes frames, and can then be read at once. It
// stays while a group holds it. Objects made from cached templates can be given back, and wait in pools to be reused.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/bundles/group_claims.h"
#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class AnimationClip;
class AudioClip;
class Bundle;
class Material;
class Sprite;
class Template;
class TextAsset;
class Texture2D;

class ObjectCache : public SingletonBehaviour<ObjectCache> {
 public:
  // Jobs run one after another, behind the input blocker. `onfinished` also comes when some assets cannot be had, and
  // comes within this call when all are cached already.
  void CacheAssets(bool isPermanent, const std::string& groupName, progressDelegate onCaching,
                   ActionDelegate onfinished, const std::vector<std::string>& assetNames);
  bool InCaching() const { return inCaching_; }
  bool IsCached(const std::string& name) const;

  // Null for an asset of another kind, and, with a line in the log, for one that is not cached.
  std::shared_ptr<Asset> SharedObject(const std::string& name) const;
  std::shared_ptr<AudioClip> SharedAudioClip(const std::string& name) const;
  std::shared_ptr<Sprite> SharedSprite(const std::string& name) const;
  std::shared_ptr<Material> SharedMaterial(const std::string& name) const;
  std::shared_ptr<TextAsset> SharedTextAsset(const std::string& name) const;
  std::shared_ptr<Texture2D> SharedTexture2D(const std::string& name) const;
  std::shared_ptr<AnimationClip> SharedAnimationClip(const std::string& name) const;

  // Caches a text in a group of its own name for as long as `onRead` runs.
  void ReadOnce(const std::string& name, ActionDelegate onRead);

  // A clone of a cached template, named as the template and taken from its pool when possible. Null when there is none.
  SceneObject* CreateObject(const std::string& name, bool createActive, Transform* parent = nullptr);
  // Pools an object that has a cached asset's name, and destroys any other. A transform is taken as its object. `comp`
  // is destroyed first.
  void Recycle(EngineObject* go, Component* comp = nullptr);
  // Whether it waits in a pool, and so is no one's to use.
  bool IsPooled(const SceneObject& object) const;
  // Fills a pool up to `count`.
  void WarmupGameObject(const std::string& name, int count);

  // Releases the group once no job runs. With `force`, what nobody else holds goes at once; without, in time.
  void ClearGroup(const std::string& moduleName, bool force);
  void ForceClearUseless();
  // Sweeps unused assets, at most once a second.
  void ForceGC();
  void Clear() override;

  // The periodic pass releases an asset that has been unclaimed for `clearCacheInterval` seconds, when at least
  // `clearAssetCount` are cached, and its bundle too when at least `clearBundleCount` are loaded.
  float clearCacheInterval = 60;
  int clearAssetCount = 50;
  int clearBundleCount = 40;
  // It does so `canClearSince` seconds after it last did, or whenever more than `clearAssetMaxCount` are cached.
  float canClearSince = 120;
  int clearAssetMaxCount = 200;
  // After this many seconds it collects even though nothing was released.
  float mustGC = 120;
  // When false, it only collects.
  bool enableAutoGC = true;
  // False during a module transition, when a pause would show.
  bool CanGCCollect = true;

 protected:
  void AfterAwake() override;

 private:
  struct ObjectCacheRec : GroupClaims {
    std::shared_ptr<Asset> asset;
    // Counts up in the order of caching.
    uint64_t serial = 0;
  };

  struct Job {
    std::string groupName;
    bool isPermanent;
    progressDelegate onCaching;
  };

  template <class T>
  std::shared_ptr<T> SharedAs(const std::string& name) const;

  std::vector<std::string> GetAssetsNotReady(const Job& job, const std::vector<std::string>& assetNames);
  Routine DoCacheAssets(Job job, std::vector<std::string> assetNames, ActionDelegate onfinished);
  Routine loadFromBundle(Job job, std::vector<std::string> assetNames);
  Routine cacheBundleAsset(Job job, std::shared_ptr<Bundle> bundle, std::vector<std::string> assetNames,
                           ActionDelegate onfinished);
  void Store(const Job& job, const std::shared_ptr<Asset>& asset);
  static void ResetSkeletonShader(const Template& asset);
  void SetInCaching(bool inCaching);

  Transform& WarmUpRoot();
  SceneObject* CloneTemplate(const std::string& name, bool active, Transform* parent) const;
  void DestroyPool(const std::string& name);

  Routine DoClearGroup(std::string moduleName, bool force);
  Routine autoGC();
  void clearUnUsed();
  // The earliest cached of those that nobody holds, and that were last claimed more than `idleSeconds` ago.
  std::optional<std::string> FirstUnused(double idleSeconds) const;
  void MarkCleared(double now);

  std::unordered_map<std::string, ObjectCacheRec> cachedAssets_;
  uint64_t lastSerial_ = 0;
  bool inCaching_ = false;
  // Counts the relaunches, which call off the jobs still waiting for their turn.
  int clears_ = 0;
  std::unordered_map<std::string, std::vector<Handle<SceneObject>>> pools_;
  Handle<Transform> warmUpRoot_;
  double lastClearTime_ = 0;
  bool hasNewClear_ = false;
};

}  // namespace brenix
