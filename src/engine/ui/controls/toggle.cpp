/*
 * Flips a flag on a primary click or a submit, and shows it through the alpha of the check
 * graphic.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<Toggle> kRegistered;

}  // namespace

void Toggle::SetIsOn(bool isOn) {
  if (isOn_ == isOn) return;
  isOn_ = isOn;
  ShowCheck();
  // Comes last, so that listeners find the flag and the graphic already changed.
  onValueChanged(isOn);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowCheck();
}

void Toggle::OnPointerClick(PointerEvent& event) {
  if (event.IsPrimary()) OnSubmit(event);
}

void Toggle::OnSubmit(PointerEvent&) {
  // Only the player is held back here; SetIsOn works on a disabled toggle too.
  if (TakesInput()) SetIsOn(!isOn_);
}

void Toggle::Fields(FieldList& fields) {
  Selectable::Fields(fields);
  fields("isOn", isOn_);
  fields("graphic", graphic_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (graphic_) graphic_->GetCanvasRenderer().SetAlpha(isOn_ ? 1 : 0);
}

}  // namespace brenix
