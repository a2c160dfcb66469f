// Makes the named root canvases that the overlays live on, so that all who ask for one name share one root. The roots
// are ordinary objects of the scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/ui/canvas.h"

namespace brenix {

class RootManager : public SingletonBehaviour<RootManager> {
 public:
  // A root that is there already keeps its layer.
  Canvas& CreateCanvasRoot(const std::string& name, const std::string& layerName);
  // Only a layout rectangle, and not registered.
  SceneObject& CreateUIRoot(const std::string& name);

  // Destroys the first child of each root.
  void RemoveObjByRootName(const std::vector<std::string>& nameList);
  void RemoveRootByName(const std::vector<std::string>& nameList);
  void RemoveRootByCanvas(const Handle<Canvas>& canvas);
  // The objects stay in the scene, without their canvases.
  void Clear() override;

  std::map<std::string, Handle<Canvas>> rootNameDic;
  std::map<Handle<Canvas>, std::string> rootCanvasDic;
};

}  // namespace brenix
