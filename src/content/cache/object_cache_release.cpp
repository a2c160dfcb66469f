// Releasing groups, and the periodic pass that drops what nobody holds, a little at a time.
#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "engine/platform/device.h"

namespace brenix {
namespace {

// autoGC looks this often at whether anything is due, so a pass that is skipped is tried again
// five seconds later.
constexpr double kSecondsBetweenPasses = 5;
constexpr double kSecondsBetweenSweeps = 1;
constexpr double kAnyAge = -1;

}  // namespace

void ObjectCache::ClearGroup(const std::string& moduleName, bool force) {
  StartRoutine(DoClearGroup(moduleName, force));
}

// The name is taken by value because the routine may still be waiting for caching to end when the
// caller's string is gone.
Routine ObjectCache::DoClearGroup(std::string moduleName, bool force) {
  co_await Until([this] { return !inCaching_; });
  std::vector<std::string> freed;
  for (auto& [name, record] : cachedAssets_) {
    // Names are only gathered here, because erasing from the map inside this loop would invalidate
    // its iterator. The module is taken off a record even when others still keep that record from
    // being cleared.
    if (record.removeModule(moduleName) && record.canClear()) freed.push_back(name);
  }
  for (const std::string& name : freed) {
    hasNewClear_ = true;
    DestroyPool(name);
    // Without force the record stays in the cache, and only its pool goes.
    if (force) cachedAssets_.erase(name);
  }
  ResManager::instance().UnloadBundleInModule(moduleName, force);
}

Routine ObjectCache::autoGC() {
  // Time counts from the start of the routine, so the first pass is not due merely because the
  // clock is already far on.
  lastClearTime_ = GetClock().RealTime();
  while (Enabled()) {
    co_await Seconds(kSecondsBetweenPasses);
    const double now = GetClock().RealTime();
    const bool isDue = now - lastClearTime_ > canClearSince;
    const bool isCrowded = enableAutoGC && std::ssize(cachedAssets_) > clearAssetMaxCount;
    if (inCaching_ || !CanGCCollect || !(isDue || isCrowded)) continue;

    if (enableAutoGC) clearUnUsed();
    // With nothing released since the last MarkCleared, the pass goes on only when more than
    // mustGC seconds have gone by. A release sets hasNewClear_ and skips that wait.
    if (!hasNewClear_ && now - lastClearTime_ <= mustGC) continue;
    // What was just released is freed at the end of this frame.
    if (enableAutoGC) co_await NextFrame();
    // Asked again because the routine may have slept for a frame since the first check.
    // hasNewClear_ stays set on this way out, so a later pass can finish the work.
    if (!CanGCCollect) continue;
    MarkCleared(now);
    Device::ReleaseFreedMemory();
  }
}

// Drops at most one asset a call, so that the cost is spread over many passes.
void ObjectCache::clearUnUsed() {
  if (std::ssize(cachedAssets_) < clearAssetCount) return;
  lastClearTime_ = GetClock().RealTime();
  const auto name = FirstUnused(clearCacheInterval);
  if (!name) return;
  hasNewClear_ = true;
  DestroyPool(*name);
  cachedAssets_.erase(*name);
  ResManager& resources = ResManager::instance();
  // Only the bundle of the asset just dropped is offered for release, and only when enough bundles
  // are loaded.
  if (resources.bundleCount() >= clearBundleCount)
    resources.ClearUselessBundles({resources.BundlePathByAssetName(*name)});
}

// Picks the lowest serial whatever the map's order: of clearable records with serials 7, 3 and 9
// it takes 3. The answer is a copy of the name, so callers can still use it after erasing the
// record.
std::optional<std::string> ObjectCache::FirstUnused(double idleSeconds) const {
  const decltype(cachedAssets_)::value_type* first = nullptr;
  for (const auto& cached : cachedAssets_) {
    if (cached.second.CanClearAfter(idleSeconds) && (!first || cached.second.serial < first->second.serial)) {
      first = &cached;
    }
  }
  return first ? std::optional(first->first) : std::nullopt;
}

void ObjectCache::MarkCleared(double now) {
  lastClearTime_ = now;
  hasNewClear_ = false;
}

void ObjectCache::ForceClearUseless() {
  if (const auto name = FirstUnused(kAnyAge)) cachedAssets_.erase(*name);
  ResManager::instance().clearUselessBundle();
  MarkCleared(GetClock().RealTime());
  Device::ReleaseFreedMemory();
}

// Shares lastClearTime_ with autoGC, so a call within a second of a pass does nothing either.
void ObjectCache::ForceGC() {
  const double now = GetClock().RealTime();
  if (now - lastClearTime_ <= kSecondsBetweenSweeps) return;
  MarkCleared(now);
  Bundle::SweepUnusedAssets();
}

void ObjectCache::Clear() {
  ++clears_;
  // The pools are moved out first, so that whatever runs while a clone is destroyed cannot change
  // the map being walked.
  for (const auto& [name, pool] : std::exchange(pools_, {})) {
    for (const Handle<SceneObject>& clone : pool) {
      if (clone) clone->DestroyNow();
    }
  }
  // Drops any pool that was added while the clones were being destroyed.
  pools_.clear();
  cachedAssets_.clear();
}

}  // namespace brenix
