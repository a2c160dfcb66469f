#include "launch/loading/loading.h"

#include "content/cache/object_cache.h"
#include "core/messages/sys_delegate.h"
#include "core/settings/config_util.h"
#include "engine/scene/parts.h"
#include "engine/ui/canvas.h"
#include "ui/roots/root_manager.h"
#include "widgets/empty4_raycast.h"

namespace brenix {
namespace {

// The template, and its cache group.
constexpr const char* kAssetName = "Loading";
constexpr int kDefaultWaitMilliseconds = 1000;
// A wait this short would make the shade flicker, so it counts as the default.
constexpr int kTooShortMilliseconds = 500;

void SetBlocking(const Handle<Graphic>& blocker, bool blocking) {
  if (blocker) blocker->SetRaycastTarget(blocking);
}

Graphic* ActivateBlocker(SceneObject& part) {
  part.SetActive(true);
  return part.GetComponentInChildren<Empty4Raycast>(true);
}

}  // namespace

void Loading::AfterAwake() {
  const int wait = ConfigUtil::instance().loadIntValue("LoadTimeNoHint", kDefaultWaitMilliseconds);
  waitTimeNoHint_ = static_cast<float>(wait > kTooShortMilliseconds ? wait : kDefaultWaitMilliseconds) / 1000;
}

void Loading::init(ActionDelegate onFinished) {
  Clear();
  Root();
  const auto onCached = WhileAlive(this, [this, onFinished] { CreateIndicator(onFinished); });
  ObjectCache::instance().CacheAssets(false, kAssetName, nullptr, onCached, {kAssetName});
}

void Loading::Clear() {
  if (!loading_) return;
  loading_->DestroyNow();
  // What is under way may end while the hooks are empty, and would then be counted for ever.
  loadCount_ = cacheCount_ = 0;
  StopRoutine(shading_);
  ObjectCache::instance().ClearGroup(kAssetName, true);
  SysDelegate& hooks = SysDelegate::Current();
  hooks.showLoading = hooks.hideLoading = hooks.showLoadCollider = hooks.hideLoadCollider = nullptr;
}

void Loading::showLoading() {
  if (loadCount_++ > 0) return;
  StopRoutine(shading_);
  shading_ = StartRoutine(ShadeAfterDelay());
}

void Loading::hideLoading() {
  if (loadCount_ > 0) --loadCount_;
  if (loadCount_ > 0) return;
  StopRoutine(shading_);
  SetBlocking(loadColliderRaycastImg_, false);
  if (shadowTF_) shadowTF_->SetActive(false);
}

Canvas& Loading::Root() {
  if (!root_) root_ = RootManager::instance().CreateInputRoot("LoadingRoot", "WarnLayer", 1);
  return *root_;
}

void Loading::CreateIndicator(const ActionDelegate& onFinished) {
  // Of two calls of init that overlap, the first has made it.
  if (!loading_) loading_ = ObjectCache::instance().CreateObject(kAssetName, true, &Root().GetTransform());
  RunLogged(onFinished);
  if (!loading_) return;

  shadowTF_ = PartOf(*loading_, "Shadow");
  shadowTF_->SetActive(false);
  loadColliderRaycastImg_ = ActivateBlocker(PartOf(*loading_, "Consider"));
  cacheColliderRaycastImg_ = ActivateBlocker(PartOf(*loading_, "CacheConsider"));
  SetBlocking(loadColliderRaycastImg_, false);
  hideLoadCollider();

  SysDelegate& hooks = SysDelegate::Current();
  hooks.showLoading = Bind<&Loading::showLoading>(this);
  hooks.hideLoading = Bind<&Loading::hideLoading>(this);
  hooks.showLoadCollider = Bind<&Loading::showLoadCollider>(this);
  hooks.hideLoadCollider = Bind<&Loading::hideLoadCollider>(this);
}

Routine Loading::ShadeAfterDelay() {
  SetBlocking(loadColliderRaycastImg_, true);
  co_await Seconds(waitTimeNoHint_);
  if (shadowTF_) shadowTF_->SetActive(true);
}

void Loading::showLoadCollider() {
  if (cacheCount_++ == 0) SetBlocking(cacheColliderRaycastImg_, true);
}

void Loading::hideLoadCollider() {
  if (cacheCount_ > 0) --cacheCount_;
  if (cacheCount_ == 0) SetBlocking(cacheColliderRaycastImg_, false);
}

}  // namespace brenix
