// Reports the presses and clicks on any object, without a look of its own. Drags pass through to the objects around it.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace brenix {

class EventTrigger : public Behaviour, public PressHandler, public ClickHandler {
 public:
  void OnPointerDown(PointerEvent& event) override { onPointerDown(&event); }
  void OnPointerUp(PointerEvent& event) override { onPointerUp(&event); }
  void OnPointerClick(PointerEvent& event) override { onPointerClick(&event); }

  Event<PointerEvent*> onPointerDown;
  Event<PointerEvent*> onPointerUp;
  Event<PointerEvent*> onPointerClick;
};

}  // namespace brenix
