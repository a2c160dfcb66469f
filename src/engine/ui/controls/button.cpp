/*
 * Raises onClick for a primary click or a submit, provided that the button takes input at that
 * moment.
 */
#include "engine/ui/controls/button.h"

namespace brenix {
namespace {

const RegisterComponent<Button> kRegistered;

}  // namespace

void Button::OnPointerClick(PointerEvent& event) {
  if (event.IsPrimary() && TakesInput()) onClick();
}

void Button::OnSubmit(PointerEvent&) {
  if (!TakesInput()) return;
  FlashPressed();
  onClick();
}

}  // namespace brenix
