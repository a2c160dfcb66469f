// Puts sprites, textures and materials on graphics by name. The asset is first cached for the current module, which
// there must be, so it may arrive frames later; of overlapping requests for one graphic, the latest holds. An object
// without the right graphic is left alone, and an empty material name means the default material.
#pragma once

#include <string>

#include "core/callbacks.h"

namespace brenix {

class Graphic;

namespace IconData {

// `noCache` takes what the cache has now. `showAfterCache` activates the object when its sprite is set.
void SetIconByName(SceneObject* obj, const std::string& iconName, bool noCache, bool showAfterCache);
void SetRawImageByName(SceneObject* obj, const std::string& iconName);

void ChangeMaterial(Graphic& graphic, const std::string& name, bool noCache);
void ChangeImageMaterial(SceneObject* obj, const std::string& name, bool noCache);
void ChangeRawImageMaterial(SceneObject* obj, const std::string& name);
// Of the first skeleton under the object. It never caches.
void ChangeSkeletonMaterial(SceneObject* obj, const std::string& name);

// Until the current module is recycled.
void CacheForModule(const std::string& assetName, ActionDelegate onCached);

}  // namespace IconData
}  // namespace brenix
