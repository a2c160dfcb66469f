// The part of the EngineHelper toolbox that names a cached asset, a table or a class of this floor.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/callbacks.h"
#include "core/toolbox/engine_helper.h"

namespace brenix {

class Canvas;

// A clone of a cached template, stretched over its parent. Without such a template the first answers null, and the
// second fails.
SceneObject* CreateStretched(const std::string& templateName, bool active, Transform* parent);
SceneObject& RequireStretched(const std::string& templateName, bool active, Transform* parent);

namespace EngineHelper {

// With a raycaster, which goes with it again.
Canvas& AddCanvas(SceneObject& obj);
void RemoveCanvas(SceneObject& obj);

// Pools the object, then destroys the component.
void DoRecycleCommon(SceneObject* obj, Component* script);
void LuaCallCacheCacheAssets(bool isPermanent, const std::string& groupName, progressDelegate onCaching,
                             ActionDelegate onfinished, const std::vector<std::string>& assetNames);

// From the table "GameBaseInfo".
std::optional<std::string> GetConstToStr(const std::string& key);

void SetImageMoveLight(SceneObject& go, bool show);

}  // namespace EngineHelper

}  // namespace brenix
