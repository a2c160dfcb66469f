// The raycaster of the views' canvases: only the front-most graphic under the pointer is hit.
#pragma once

#include "engine/ui/events/graphic_raycaster.h"

namespace brenix {

class UIRaycaster : public GraphicRaycaster {
 public:
  void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override;
  // The first one found, for as long as it lives.
  Camera* EventCamera() override;

 private:
  Handle<Camera> targetCamera_;
};

}  // namespace brenix
