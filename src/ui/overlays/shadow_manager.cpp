#include "ui/overlays/shadow_manager.h"

#include "content/cache/object_cache.h"
#include "engine/ui/controls/button.h"
#include "ui/engine_helper_ui.h"

namespace brenix {
namespace {

const RegisterComponent<ShadowView> kShadowView;
const RegisterComponent<ConsiderView> kConsiderView;

void PlaceBelow(const Transform& target, SceneObject& cover) {
  Transform& transform = cover.GetTransform();
  transform.SetParent(target.Parent(), false);
  // From the back, since leaving a place in front of the target would shift it.
  transform.SetAsLastSibling();
  transform.SetSiblingIndex(target.SiblingIndex());
  EngineHelper::SetAdaption(cover);
}

}  // namespace

void ShadowView::Show(Transform& current, ActionDelegate OnShadowClick) {
  PlaceBelow(current, Owner());
  SetClickAction(std::move(OnShadowClick));
  Owner().SetActive(true);
}

void ShadowView::Recycle() {
  SetClickAction(nullptr);
  ObjectCache::instance().Recycle(&Owner());
}

void ShadowView::SetClickAction(ActionDelegate action) {
  if (auto* button = Owner().GetComponentInChildren<Button>(true)) button->onClick = std::move(action);
}

void ConsiderView::Recycle() { ObjectCache::instance().Recycle(&Owner()); }

void ShadowManager::init(ActionDelegate onFinished) {
  ObjectCache::instance().CacheAssets(true, "Shadow", nullptr, std::move(onFinished), {"ShadowView", "ConsiderView"});
}

void ShadowManager::ShowShadow(Transform& targetTF, ActionDelegate OnShadowClick) {
  // A script may have recycled it, and the pool may hand it to someone else.
  if (!shadowView_ || ObjectCache::instance().IsPooled(shadowView_->Owner())) {
    SceneObject* shadow = CreateStretched("ShadowView", true, targetTF.Parent());
    if (!shadow) return;
    shadowView_ = shadow->GetOrAddComponent<ShadowView>();
  }
  stack_.emplace_back(targetTF);
  shadowView_->Show(targetTF, std::move(OnShadowClick));
}

void ShadowManager::CloseShadow() {
  if (!stack_.empty()) stack_.pop_back();
  while (!stack_.empty() && !(stack_.back() && stack_.back()->Owner().ActiveSelf())) stack_.pop_back();
  // Placing it anew also serves when it was destroyed together with the target that it was below.
  if (!stack_.empty()) {
    Transform& target = *stack_.back();
    stack_.pop_back();
    ShowShadow(target, nullptr);
  } else if (shadowView_) {
    std::exchange(shadowView_, nullptr)->Recycle();
  }
}

ConsiderView* ShadowManager::CreateConsider(Transform& targetTF) {
  SceneObject* blocker = CreateStretched("ConsiderView", true, targetTF.Parent());
  if (!blocker) return nullptr;
  PlaceBelow(targetTF, *blocker);
  return &blocker->GetOrAddComponent<ConsiderView>();
}

}  // namespace brenix
