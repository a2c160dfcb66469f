/*
 * Makes the named, screen-scaled canvases and keeps them in two maps, one from name to canvas and
 * one from canvas to name. Requests go through Find(), which answers null both for an unknown name
 * and for a root whose canvas is gone, so a lost root is made anew on the next request. The
 * background manager at the end takes its root from here, and clones the background when it first
 * has to be shown.
 */
#include "ui/roots/root_manager.h"

#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_scaler.h"
#include "ui/engine_helper_ui.h"
#include "widgets/ui_raycaster.h"

namespace brenix {

Canvas& CreateScaledCanvas(const std::string& name, const std::string& layerName) {
  // Resolved before the object is made, so a name that fails here leaves no half-built object in
  // the scene.
  const auto layer = EnumNamed<SortingLayer>(layerName);
  SceneObject& object = SceneObject::Create(name);
  auto& canvas = object.AddComponent<Canvas>();
  canvas.SetRenderMode(RenderMode::Camera);
  canvas.SetCamera(&Camera::Main());
  canvas.SetSortingLayer(layer);
  auto& scaler = object.AddComponent<CanvasScaler>();
  scaler.SetScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({kReferenceWidth, kReferenceHeight});
  scaler.SetMatchMode(ScreenMatchMode::Expand);
  scaler.SetMatchWidthOrHeight(1);
  return canvas;
}

Canvas& RootManager::CreateCanvasRoot(const std::string& name, const std::string& layerName) {
  if (Canvas* registered = Find(name)) return *registered;
  Canvas& canvas = CreateScaledCanvas(name, layerName);
  rootNameDic[name] = canvas;
  rootCanvasDic[canvas] = name;
  return canvas;
}

Canvas& RootManager::CreateInputRoot(const std::string& name, const std::string& layerName, int sortingOrder) {
  Canvas& canvas = CreateCanvasRoot(name, layerName);
  // Set on an existing root too, so the last caller's order stands: 5 and then 10 under one name
  // leaves 10.
  canvas.SetSortingOrder(sortingOrder);
  canvas.Owner().GetOrAddComponent<UIRaycaster>();
  return canvas;
}

SceneObject& RootManager::CreateUIRoot(const std::string& name) {
  return SceneObject::Create(name).AddComponent<LayoutRect>().Owner();
}

void RootManager::RemoveObjByRootName(const std::vector<std::string>& nameList) {
  for (const std::string& name : nameList) {
    const Canvas* root = Find(name);
    if (root && root->GetTransform().ChildCount() > 0) root->GetTransform().GetChild(0).Owner().DestroyNow();
  }
}

void RootManager::RemoveRootByName(const std::vector<std::string>& nameList) {
  for (const std::string& name : nameList) {
    if (const Canvas* root = Find(name)) root->Owner().DestroyNow();
    // Outside the test, so that the entry of a root already destroyed goes as well.
    rootNameDic.erase(name);
  }
}

void RootManager::RemoveRootByCanvas(const Handle<Canvas>& canvas) {
  // The erase doubles as the test that the canvas is registered, so a foreign canvas is left
  // alone.
  if (rootCanvasDic.erase(canvas) && canvas) canvas->Owner().DestroyNow();
}

void RootManager::Clear() {
  // The member is emptied before the first root is touched, so the loop walks a map that nothing
  // else can change.
  for (const auto& [name, canvas] : std::exchange(rootNameDic, {})) {
    if (!canvas) continue;
    if (auto* scaler = canvas->Owner().GetComponent<CanvasScaler>()) scaler->DestroyNow();
    EngineHelper::RemoveCanvas(canvas->Owner());
  }
  rootCanvasDic.clear();
}

Canvas* RootManager::Find(const std::string& name) const {
  const auto found = rootNameDic.find(name);
  return found == rootNameDic.end() ? nullptr : found->second.Get();
}

Canvas& ComUIBGMgr::Root() {
  if (root_) return *root_;
  root_ = RootManager::instance().CreateCanvasRoot("UIBGRoot", "Default");
  root_->SetSortingOrder(0);
  return *root_;
}

SceneObject& ComUIBGMgr::CreateComUIBG() { return RequireStretched("ComUIBG", false, &Root().GetTransform()); }

void ComUIBGMgr::SetComUIBG(bool isShow) {
  // Hiding a background that was never made does not make one.
  if (!comUIBG && isShow) comUIBG = CreateComUIBG();
  if (comUIBG) comUIBG->SetActive(isShow);
}

}  // namespace brenix
