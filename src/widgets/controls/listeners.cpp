/*
 * Passes pointer events on as presses, releases and clicks, each kind with a timer that all
 * listeners of this class share.
 */
#include "widgets/controls/listeners.h"

#include "content/audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "widgets/controls/debounce.h"

namespace brenix {
namespace {

const RegisterComponent<ButtonEventTriggerListener> kTriggerRegistered;
const RegisterComponent<InputChangedListener> kInputRegistered;
const RegisterComponent<ProgressChangedListener> kProgressRegistered;

auto& Times() { return Shared<PressTimes<ButtonEventTriggerListener>>(); }

}  // namespace

void ButtonEventTriggerListener::OnPointerDown(PointerEvent&) { ReportPress(Times().press, true); }

void ButtonEventTriggerListener::OnPointerUp(PointerEvent&) { ReportPress(Times().release, false); }

void ButtonEventTriggerListener::OnPointerClick(PointerEvent&) {
  // The wait must be longer than the interval: a click exactly 0.1 seconds after the last is
  // dropped here, while ButtonBrenix would take it.
  if (!onClick || !Times().click.HasWaitedLongerThan(Click_Interval)) return;
  Times().click.Restart();
  onClick(&Owner());
  AudioManager::instance().PlayUI(ClickSoundName);
}

void ButtonEventTriggerListener::Fields(FieldList& fields) {
  EventTrigger::Fields(fields);
  fields("ClickSoundName", ClickSoundName);
}

// Press and release come with separate timers, so a tap shorter than the interval still reports
// both.
void ButtonEventTriggerListener::ReportPress(Debounce& debounce, bool isPressed) {
  if (!onPress || !debounce.HasWaitedLongerThan(Click_Interval)) return;
  debounce.Restart();
  onPress(&Owner(), isPressed);
}

}  // namespace brenix
