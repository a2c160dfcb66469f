// The plain button: it reports a click, or the enter key while it is selected.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace brenix {

class Button : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit(PointerEvent& event) override;

  Event<> onClick;
};

}  // namespace brenix
