/*
 * Works out one of three looks from the interactable and pressed flags and tints the target
 * graphic to match, at once or over a fade. Changes of state go through Show, which stops the
 * running fade before it starts the next, so two fades do not fight over one tint. ClearTint gives
 * the graphic back its white when the control is disabled or lets go of it.
 */
#include "engine/ui/controls/selectable.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"

namespace brenix {
namespace {

const RegisterComponent<Selectable> kRegistered;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // A control that is switched off under the finger may never hear of the release.
  pressed_ = false;
  auto& events = Shared<EventSystem>();
  if (!interactable && events.Selected() == &Owner()) events.Select(nullptr);
  Show(CurrentState(), fadeDuration);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Owner()); }

void Selectable::SetTransition(Transition transition) {
  // Must come before the assignment: ClearTint whitens only under ColorTint, so a change to None
  // would otherwise leave the old tint behind.
  ClearTint();
  transition_ = transition;
  Show(CurrentState(), 0);
}

Graphic* Selectable::TargetGraphic() const {
  return targetGraphic_ ? targetGraphic_.Get() : Owner().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Whitens the old graphic while TargetGraphic still answers it.
  ClearTint();
  targetGraphic_ = graphic;
  Show(CurrentState(), 0);
}

void Selectable::Select() { Shared<EventSystem>().Select(&Owner()); }

void Selectable::OnPointerDown(PointerEvent& event) {
  if (!event.IsPrimary() || !TakesInput()) return;
  pressed_ = true;
  Show(CurrentState(), fadeDuration);
  Select();
}

void Selectable::OnPointerUp(PointerEvent& event) {
  if (!event.IsPrimary()) return;
  pressed_ = false;
  Show(CurrentState(), fadeDuration);
}

void Selectable::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("interactable", interactable_);
  fields("transition", transition_);
  fields("targetGraphic", targetGraphic_);
  fields("normalColor", normalColor);
  fields("pressedColor", pressedColor);
  fields("disabledColor", disabledColor);
  fields("fadeDuration", fadeDuration);
}

void Selectable::OnEnable() { Show(CurrentState(), 0); }

void Selectable::OnDisable() {
  pressed_ = false;
  ClearTint();
}

void Selectable::FlashPressed() {
  if (!IsActiveAndEnabled()) return;
  // Leaves pressed_ alone, so that CurrentState later gives the look to return to.
  Show(State::Pressed, 0);
  StartRoutine(ShowStateAfterFade());
}

Selectable::State Selectable::CurrentState() const {
  return !interactable_ ? State::Disabled : pressed_ ? State::Pressed : State::Normal;
}

void Selectable::Show(State state, float seconds) {
  if (transition_ != Transition::ColorTint || !IsActiveAndEnabled()) return;
  const Color tint = state == State::Disabled ? disabledColor : state == State::Pressed ? pressedColor : normalColor;
  StopRoutine(std::exchange(fade_, nullptr));
  // FadeTint divides by the seconds and reads the graphic's tint, so it needs both.
  if (seconds > 0 && TargetGraphic() && Owner().ActiveInHierarchy()) {
    fade_ = StartRoutine(FadeTint(tint, seconds));
  } else {
    SetTint(tint);
  }
}

void Selectable::SetTint(Color tint) const {
  if (const Graphic* graphic = TargetGraphic()) graphic->GetCanvasRenderer().SetTint(tint);
}

void Selectable::ClearTint() {
  StopRoutine(std::exchange(fade_, nullptr));
  if (transition_ == Transition::ColorTint) SetTint(Color::White());
}

Routine Selectable::FadeTint(Color end, float seconds) {
  // Starting from the tint of the moment lets a fade that cuts another short go on without a jump.
  const Color start = TargetGraphic()->GetCanvasRenderer().Tint();
  for (float elapsed = 0; elapsed < seconds; elapsed += GetClock().UnscaledDeltaTime()) {
    SetTint(Lerp(start, end, elapsed / seconds));
    co_await NextFrame();
  }
  // The loop stops short of the end: 0.1 seconds in frames of 0.04 blends by 0, 0.4 and 0.8, and
  // this sets the rest.
  SetTint(end);
}

Routine Selectable::ShowStateAfterFade() {
  for (float waited = 0; waited < fadeDuration; waited += GetClock().UnscaledDeltaTime()) co_await NextFrame();
  Show(CurrentState(), fadeDuration);
}

}  // namespace brenix
