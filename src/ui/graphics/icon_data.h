// Puts sprites, textures and materials on graphics by name, caching each in the current module's group first. Of
// overlapping requests for one graphic, the latest holds. An object without the right graphic is left alone.
#pragma once

#include <string>

#include "core/callbacks.h"

namespace brenix {

class Graphic;

// Without a current module, in a group that is never released.
void CacheInCurrentModule(const std::string& assetName, ActionDelegate onCached);

namespace IconData {

// With `noCache`, the asset is taken from the cache as it is.
void SetIconByName(SceneObject* obj, const std::string& iconName, bool noCache, bool showAfterCache);
void SetRawImageByName(SceneObject* obj, const std::string& iconName);

// An empty name takes the material away.
void ChangeMaterial(Graphic* graphic, const std::string& name, bool noCache);
void ChangeImageMaterial(SceneObject* obj, const std::string& name, bool noCache);
void ChangeRawImageMaterial(SceneObject* obj, const std::string& name);
// Of the first skeleton below the object. It caches nothing.
void ChangeSkeletonMaterial(SceneObject* obj, const std::string& name);

}  // namespace IconData

}  // namespace brenix
