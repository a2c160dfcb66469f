// Adapters that turn the events of a plain control into callbacks that name the control's object. Each lives on that
// object; `Get` adds it when it is missing.
#pragma once

#include <string>

#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "widgets/controls/bouncing_control.h"

namespace brenix {

// Clicks and presses with a sound and a debounce, but without a look, and whether or not a transition runs.
class ButtonEventTriggerListener : public EventTrigger {
 public:
  using ClickDelegate = Delegate<void(SceneObject* sender)>;
  using PressDelegate = Delegate<void(SceneObject* sender, bool isPressed)>;

  static constexpr double Click_Interval = 0.1;

  static ButtonEventTriggerListener& Get(SceneObject& go) { return go.GetOrAddComponent<ButtonEventTriggerListener>(); }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  Event<SceneObject*> onClick;
  Event<SceneObject*, bool> onPress;
  std::string ClickSoundName = kDefaultClickSound;

 private:
  void ReportPress(Debounce& debounce, bool isPressed);
};

template <class Listener, class Control, class ValueType>
class ValueChangedListener : public Behaviour {
 public:
  using ValueChangedDelegate = Delegate<void(SceneObject* sender, ValueType value)>;

  static Listener& Get(Control& control) {
    Listener& listener = control.Owner().template GetOrAddComponent<Listener>();
    listener.ListenTo(control);
    return listener;
  }

  ValueChangedDelegate onChanged;

 protected:
  void OnDestroy() override { StopListening(); }

 private:
  friend Listener;
  ValueChangedListener() = default;

  void ListenTo(Control& control) {
    if (control_ == &control) return;
    StopListening();
    control_ = control;
    control.onValueChanged.AddListener(Bind<&ValueChangedListener::Report>(this));
  }
  void StopListening() {
    if (control_) control_->onValueChanged.RemoveListener(Bind<&ValueChangedListener::Report>(this));
  }
  void Report(ValueType value) { onChanged(&Owner(), value); }

  Handle<Control> control_;
};

class InputChangedListener : public ValueChangedListener<InputChangedListener, InputField, const std::string&> {};

class ProgressChangedListener : public ValueChangedListener<ProgressChangedListener, Slider, float> {};

}  // namespace brenix
