/*
 * Clones cached templates stretched over a parent, and adds the toolbox steps that need the object
 * cache, the resource tables or UI components. RequireStretched builds on CreateStretched and only
 * turns its null into a failure. Nothing is stored here: what lasts lives in the cache, the tables
 * and the scene objects.
 */
#include "ui/engine_helper_ui.h"

#include "content/cache/object_cache.h"
#include "content/tables/res_table_container.h"
#include "core/app/table_names.h"
#include "engine/ui/canvas.h"
#include "ui/graphics/icon_data.h"
#include "ui/graphics/shader_effects.h"
#include "widgets/ui_raycaster.h"

namespace brenix {

// The cache is asked first, so CreateObject is not called for a template it lacks. The wanted
// active state is set last, after the clone has been fitted.
SceneObject* CreateStretched(const std::string& templateName, bool active, Transform* parent) {
  ObjectCache& cache = ObjectCache::instance();
  SceneObject* clone = cache.IsCached(templateName) ? cache.CreateObject(templateName, false, parent) : nullptr;
  if (!clone) return nullptr;
  EngineHelper::SetAdaption(*clone);
  clone->SetActive(active);
  return clone;
}

SceneObject& RequireStretched(const std::string& templateName, bool active, Transform* parent) {
  SceneObject* clone = CreateStretched(templateName, active, parent);
  if (!clone) Fail("the template \"{}\" is not cached", templateName);
  return *clone;
}

namespace EngineHelper {

Canvas& AddCanvas(SceneObject& obj) {
  auto& canvas = obj.GetOrAddComponent<Canvas>();
  obj.GetOrAddComponent<UIRaycaster>();
  return canvas;
}

// The raycaster goes before its canvas, the reverse of AddCanvas. Either may be missing, and both
// go no matter who added them.
void RemoveCanvas(SceneObject& obj) {
  if (auto* raycaster = obj.GetComponent<UIRaycaster>()) raycaster->DestroyNow();
  if (auto* canvas = obj.GetComponent<Canvas>()) canvas->DestroyNow();
}

void DoRecycleCommon(SceneObject* obj, Component* script) {
  ObjectCache::instance().Recycle(obj);
  if (script) script->DestroyNow();
}

void LuaCallCacheCacheAssets(bool isPermanent, const std::string& groupName, progressDelegate onCaching,
                             ActionDelegate onfinished, const std::vector<std::string>& assetNames) {
  ObjectCache::instance().CacheAssets(isPermanent, groupName, std::move(onCaching), std::move(onfinished), assetNames);
}

// A missing table ends in Fail, while for a key the answer is whatever the table's own Get gives.
std::optional<std::string> GetConstToStr(const std::string& key) {
  const std::shared_ptr<IResTable> table = ResTableContainer::instance().GetTable(ClientData::GameBaseInfo::actorTbl);
  if (!table) Fail("there is no table \"{}\" to read \"{}\" from", ClientData::GameBaseInfo::actorTbl, key);
  return table->Get(key, ClientData::GameBaseInfo::value);
}

// Hiding takes the material off at once but leaves the component enabled. A later show therefore
// calls ResetFlowLight directly, while a disabled component gets there through OnEnable.
void SetImageMoveLight(SceneObject& go, bool show) {
  auto* light = go.GetComponent<SetFlowTexMaterial>();
  if (!show) IconData::ChangeImageMaterial(&go, "", false);
  if (!show || !light) return;
  // One that stayed enabled while its material was taken away has to put it back.
  light->IsActiveAndEnabled() ? light->ResetFlowLight() : light->SetEnabled(true);
}

}  // namespace EngineHelper

}  // namespace brenix
