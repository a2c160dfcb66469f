// Finds the graphics of the canvas on its object that lie under a pointer. A canvas without one takes no input.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event.h"

namespace brenix {

class GraphicRaycaster;

struct RaycastHit {
  Handle<SceneObject> sceneObject;
  Handle<GraphicRaycaster> raycaster;
  // From the camera; 0 without one.
  float distance = 0;
  Vec2 screenPosition{};
  // Its place in the list of hits.
  int index = 0;
  int depth = 0;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

// By sorting layer, then the raycasters' priority, then the order of drawing.
bool IsInFront(const RaycastHit& a, const RaycastHit& b);

class GraphicRaycaster : public Behaviour {
 public:
  // Appends a hit for every graphic under the pointer, the front-most first.
  virtual void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits);
  // The canvas's sorting order.
  virtual int SortOrderPriority() const;
  // Null for an overlay canvas.
  virtual Camera* EventCamera();

  // Null when the object has none.
  Canvas* GetCanvas() const { return Owner().GetComponent<Canvas>(); }

  void Fields(FieldList& fields) override;

  // Whether a graphic that is turned over is passed through.
  bool ignoreReversedGraphics = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The graphics that take the pointer at a screen point, the front-most first.
  std::vector<Graphic*> GraphicsAt(Vec2 position);
  // Appends nothing for a graphic that is reversed or behind the camera.
  void AppendHit(const Graphic& graphic, Vec2 position, std::vector<RaycastHit>& hits);
};

}  // namespace brenix
