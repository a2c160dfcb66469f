/*
 * Builds skeleton models from templates, starts their animations and removes them. The route with
 * caching waits for the template and then uses the direct one, which clones, positions and lays
 * out the model. Everything that plays ends in PlayAnimation, which ties the event listener to the
 * life of a single run. Callbacks that may come late are guarded by handles or WhileAlive, since
 * the parent, button or skeleton can be gone by then.
 */
#include "ui/graphics/skeleton_helper.h"

#include "content/cache/object_cache.h"
#include "core/toolbox/engine_helper.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "ui/graphics/icon_data.h"
#include "widgets/controls/button_brenix.h"

namespace brenix::SkeletonHelper {
namespace {

template <class T>
void DestroyAll(SceneObject& model) {
  // The list is complete before the first component is destroyed, so the destruction cannot
  // disturb the search. The last one found goes first.
  const std::vector<T*> components = model.GetComponentsInChildren<T>(true);
  for (auto component = components.rbegin(); component != components.rend(); ++component) (*component)->DestroyNow();
}

}  // namespace

void CreatSkeletonModel(const std::string& templateName, const std::optional<std::string>& animName, Transform* parent,
                        bool loop, OnSkeletonAction onFinished) {
  if (templateName.empty()) return onFinished(nullptr);
  // The raw `parent` tells whether a parent was asked for, and `place` whether it still lives.
  // With no parent given the model is made without one; with a parent that has died, nothing is
  // made and `onFinished` gets null.
  CacheInCurrentModule(templateName, [=, place = Handle(parent)] {
    // Its place may have gone while it was loading.
    SkeletonGraphic* skeleton = parent && !place ? nullptr : CreatSkeletonModelWithoutCache(templateName, parent);
    if (skeleton && animName) PlayAnimation(*skeleton, *animName, loop, nullptr, nullptr);
    onFinished(skeleton);
  });
}

// The skeleton may sit below the model's root, so the root is moved to the origin and the
// skeleton's own rectangle is laid out separately.
SkeletonGraphic* CreatSkeletonModelWithoutCache(const std::string& templateName, Transform* parent) {
  SceneObject* model =
      templateName.empty() ? nullptr : ObjectCache::instance().CreateObject(templateName, true, parent);
  if (!model) return nullptr;
  EngineHelper::SetUILocalPosition(model->GetTransform(), 0, 0);
  auto* skeleton = model->GetComponentInChildren<SkeletonGraphic>(true);
  if (skeleton) SetSkeletonDefaultRectTransform(*skeleton);
  return skeleton;
}

// The skeleton is returned even when PlayAnimation declines to play it, so a result that is not
// null does not mean that `onFinish` will come.
SkeletonGraphic* CreatSkeletonModelWithoutCache(const std::string& templateName, const std::string& animName,
                                                Transform* parent, bool loop, OnMsgReceivedAction action,
                                                ActionDelegate onFinish) {
  SkeletonGraphic* skeleton = CreatSkeletonModelWithoutCache(templateName, parent);
  if (skeleton) PlayAnimation(*skeleton, animName, loop, std::move(action), std::move(onFinish));
  return skeleton;
}

void SetSkeletonButton(SceneObject& button, const std::string& templateName, const std::string& animName) {
  // The button may be destroyed while the template loads, and WhileAlive keeps the captured
  // reference from being used after that. A model that could not be made leaves the button's
  // target graphic as it was.
  const auto adopt = WhileAlive(&button, [&button](SkeletonGraphic* skeleton) {
    if (auto* control = button.GetComponent<ButtonBrenix>(); control && skeleton) control->SetTargetGraphic(skeleton);
  });
  CreatSkeletonModel(templateName, animName, &button.GetTransform(), true, adopt);
}

// The followers go before the skeletons whose bones they follow, and the object itself goes last.
// The model is destroyed for good here, whereas RecyclSkeletonModel returns the skeleton's object
// to the cache.
void ClearSkeletonModel(SceneObject* model) {
  if (!model) return;
  DestroyAll<BoneFollower>(*model);
  DestroyAll<SkeletonGraphic>(*model);
  model->DestroyNow();
}

void RecyclSkeletonModel(SkeletonGraphic& skeleton) { ObjectCache::instance().Recycle(&skeleton.Owner()); }

void PlayAnimation(SkeletonGraphic& skeleton, const std::string& animName, bool loop, OnMsgReceivedAction action,
                   ActionDelegate onFinish) {
  if (!skeleton.Owner().ActiveSelf() || !skeleton.IsBuilt()) return;
  // A loop has no finish at which the listener could be removed again, so none is added for it.
  if (loop) {
    skeleton.PlayAnimation(animName, true);
    return;
  }
  // Kept as one named delegate because RemoveListener has to be given the same one that
  // AddListener got.
  const Delegate<void(const std::string&)> onEvent = [action](const std::string& name) { action(name); };
  skeleton.PlayAnimation(animName, false, WhileAlive(&skeleton, [&skeleton, onEvent, onFinish] {
                           // Removed before `onFinish` runs, so that if `onFinish` starts another
                           // animation, its events do not reach this run's `action`.
                           skeleton.State().onEvent.RemoveListener(onEvent);
                           onFinish();
                         }));
  skeleton.State().onEvent.AddListener(onEvent);
}

void PlayFirstAnim(SkeletonGraphic& skeleton, bool loop, OnMsgReceivedAction action, ActionDelegate onFinished) {
  // Has to come before front(), which is undefined on an empty list.
  if (!skeleton.Data() || skeleton.Data()->animations.empty()) Fail("\"{}\" has no animation", skeleton.Name());
  PlayAnimation(skeleton, skeleton.Data()->animations.front().name, loop, std::move(action), std::move(onFinished));
}

// Caches the material in the current module's group first, unlike
// IconData::ChangeSkeletonMaterial, which takes it from the cache as it is.
void ChangeMaterial(SkeletonGraphic& skeleton, const std::string& name) {
  IconData::ChangeMaterial(&skeleton, name, false);
}

void ChangeAlpha(SkeletonGraphic& skeleton, float alpha) { skeleton.SetAlpha(alpha); }

// Each skeleton made by CreatSkeletonModelWithoutCache passes through here before it plays, so a
// position or scale of one's own belongs after the creation.
void SetSkeletonDefaultRectTransform(SkeletonGraphic& skeleton) {
  EngineHelper::SetUIDefaultRectTransform(skeleton.GetLayoutRect());
}

void SetSkeletonLoaclPosition(SkeletonGraphic& skeleton, float x, float y) {
  skeleton.GetLayoutRect().SetAnchoredPosition({x, y});
}

void SetSkeletonLoaclScale(SkeletonGraphic& skeleton, float scale) {
  EngineHelper::SetUILocalScale(skeleton.GetLayoutRect(), scale);
}

void SetSkeletonReverse(SkeletonGraphic& skeleton) { EngineHelper::SetUIReverse(skeleton.GetTransform()); }

}  // namespace brenix::SkeletonHelper
