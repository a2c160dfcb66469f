/*
 * Finds the graphic on an object, loads the named asset through the object cache and then sets it
 * on the graphic. The setters for sprites, textures and materials all pass through Request, which
 * notes in one shared map what each graphic is waiting for. When an asset arrives, its callback
 * acts only if that note is still its own, so late arrivals cannot overwrite a newer choice.
 */
#include "ui/graphics/icon_data.h"

#include <map>

#include "content/cache/object_cache.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "ui/modules/module_manager.h"

namespace brenix {
namespace {

// Pending requests are kept per graphic and slot, so a picture and a material can load side by
// side without cancelling each other.
enum class Slot { Picture, Material };

// What is to be done for each graphic that is still waiting.
struct Requests {
  std::map<std::pair<Handle<Graphic>, Slot>, ActionDelegate> pending;
};

// Calls `apply` once the asset is there, unless the graphic shows it already, is gone, or has since asked for another.
void Request(Graphic& graphic, Slot slot, const Asset* shown, const std::string& name, bool noCache,
             ActionDelegate apply) {
  auto& pending = Shared<Requests>().pending;
  const std::pair key(Handle(graphic), slot);
  // Comes before the check of what is shown. If a graphic shows A, asks for B and then for A
  // again, the wait for B must be dropped, or B would replace A on arrival.
  pending.erase(key);
  if (shown && shown->Name() == name) return;
  if (noCache) return apply();
  // Noted before the caching starts, so that the callback finds its entry even if it comes during
  // that call.
  pending[key] = apply;
  CacheInCurrentModule(name, [&pending, key, apply] {
    const auto request = pending.find(key);
    // An outdated callback finds no entry, or one holding a newer delegate, and leaves it alone.
    if (request == pending.end() || request->second != apply) return;
    pending.erase(request);
    if (key.first) apply();
  });
}

template <class T>
T* GraphicOf(const SceneObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void CacheInCurrentModule(const std::string& assetName, ActionDelegate onCached) {
  // The group is that of the module current at the time of asking, not when the asset arrives.
  ModuleBase* module = ModuleManager::instance().CurrentModule();
  ObjectCache::instance().CacheAssets(false, module ? module->ModuleName() : "Permanent", nullptr, std::move(onCached),
                                      {assetName});
}

namespace IconData {

void SetIconByName(SceneObject* obj, const std::string& iconName, bool noCache, bool showAfterCache) {
  auto* image = GraphicOf<Image>(obj);
  if (!image) return;
  // The raw pointers captured here are used either at once or after Request has found the
  // graphic's handle still alive.
  Request(*image, Slot::Picture, image->GetSprite().get(), iconName, noCache, [=] {
    image->SetSprite(ObjectCache::instance().SharedSprite(iconName));
    if (showAfterCache) obj->SetActive(true);
  });
}

void SetRawImageByName(SceneObject* obj, const std::string& iconName) {
  auto* image = GraphicOf<RawImage>(obj);
  if (!image) return;
  Request(*image, Slot::Picture, image->GetTexture().get(), iconName, false,
          [=] { image->SetTexture(ObjectCache::instance().SharedTexture2D(iconName)); });
}

void ChangeMaterial(Graphic* graphic, const std::string& name, bool noCache) {
  if (!graphic) return;
  // With an empty name nothing counts as shown and nothing is cached, so Request goes straight to
  // removing the material, and a material still loading is dropped too.
  const Asset* shown = name.empty() ? nullptr : graphic->GetMaterial().get();
  Request(*graphic, Slot::Material, shown, name, noCache || name.empty(),
          [=] { graphic->SetMaterial(name.empty() ? nullptr : ObjectCache::instance().SharedMaterial(name)); });
}

void ChangeImageMaterial(SceneObject* obj, const std::string& name, bool noCache) {
  ChangeMaterial(GraphicOf<Image>(obj), name, noCache);
}

void ChangeRawImageMaterial(SceneObject* obj, const std::string& name) {
  ChangeMaterial(GraphicOf<RawImage>(obj), name, false);
}

void ChangeSkeletonMaterial(SceneObject* obj, const std::string& name) {
  if (!obj) return;
  // Without a skeleton the error is logged, and ChangeMaterial then returns on the null.
  auto* skeleton = obj->GetComponentInChildren<SkeletonGraphic>(true);
  if (!skeleton) Log::Error("No SkeletonGraphic was found below \"{}\"", obj->Name());
  ChangeMaterial(skeleton, name, true);
}

}  // namespace IconData

}  // namespace brenix
