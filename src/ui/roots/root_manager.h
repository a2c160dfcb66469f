// The named canvases that the overlays live under. Everybody who asks for a name shares one; the scene owns them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/ui/canvas.h"

namespace brenix {

// A new root object whose canvas is on the main camera and scaled to the reference screen.
Canvas& CreateScaledCanvas(const std::string& name, const std::string& layerName);

class RootManager : public SingletonBehaviour<RootManager> {
 public:
  // The layer counts only when the root has to be made.
  Canvas& CreateCanvasRoot(const std::string& name, const std::string& layerName);
  // The same, for a layer that takes input.
  Canvas& CreateInputRoot(const std::string& name, const std::string& layerName, int sortingOrder);
  // Neither registered nor given a canvas.
  SceneObject& CreateUIRoot(const std::string& name);

  // Destroys the first child of each.
  void RemoveObjByRootName(const std::vector<std::string>& nameList);
  void RemoveRootByName(const std::vector<std::string>& nameList);
  void RemoveRootByCanvas(const Handle<Canvas>& canvas);
  // Takes the canvases away, and leaves their objects in the scene.
  void Clear() override;

  std::map<std::string, Handle<Canvas>> rootNameDic;
  std::map<Handle<Canvas>, std::string> rootCanvasDic;

 private:
  Canvas* Find(const std::string& name) const;
};

// The one background that scripts show behind their views. A relaunch leaves it alone.
class ComUIBGMgr : public SingletonBehaviour<ComUIBGMgr> {
 public:
  // Reaching the singleton to call this is what creates it.
  void init() {}
  Canvas& Root();
  // An inactive clone that is not kept. Fails unless the template "ComUIBG" is cached.
  SceneObject& CreateComUIBG();
  void SetComUIBG(bool isShow);

  Handle<SceneObject> comUIBG;

 private:
  void AfterAwake() override { Root(); }

  Handle<Canvas> root_;
};

}  // namespace brenix
