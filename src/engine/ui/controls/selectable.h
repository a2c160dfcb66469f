// The base of every control: it can be pressed, selected and switched off, and tints a graphic to show which.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphic.h"

namespace brenix {

enum class Transition { None, ColorTint };

class Selectable : public Behaviour, public PressHandler {
 public:
  bool Interactable() const { return interactable_; }
  virtual void SetInteractable(bool interactable);
  // Its own flag, and those of the canvas groups around it.
  bool IsInteractable() const;
  // Active, enabled and interactable.
  bool TakesInput() const { return IsActiveAndEnabled() && IsInteractable(); }

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);
  // Unless one is set, the graphic on its own object.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  void Select();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // In real seconds.
  float fadeDuration = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The look of a press that has no pointer: pressed at once, and back after the fade's duration.
  void FlashPressed();

 private:
  enum class State { Normal, Pressed, Disabled };

  State CurrentState() const;
  void Show(State state, float seconds);
  void SetTint(Color tint) const;
  void ClearTint();
  Routine FadeTint(Color end, float seconds);
  Routine ShowStateAfterFade();

  Handle<Graphic> targetGraphic_;
  RoutineHandle fade_;
  Transition transition_ = Transition::ColorTint;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace brenix
