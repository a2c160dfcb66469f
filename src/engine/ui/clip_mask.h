// Confines its object and all below it to its rectangle, for drawing and for the pointer.
#pragma once

#include "engine/scene/behaviour.h"

namespace brenix {

class Camera;

class ClipMask : public Behaviour {
 public:
  // Whether every mask that confines the object contains the point.
  static bool LetsThrough(const SceneObject& object, Vec2 screenPoint, const Camera* camera);

  // Drawing is clipped to this upright box, even when the rectangle is turned.
  Rect WorldBounds() const;

  void OnAttached() override { GetLayoutRect(); }
};

}  // namespace brenix
