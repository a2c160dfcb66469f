/*
 * Queues input as it is posted and hands it to the event system by kind, once in each input phase.
 */
#include "engine/ui/events/input.h"

#include <utility>

#include "engine/render/window.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/system_input.h"

namespace brenix {

Input::Input() {
  // The window comes first, so that its events are delivered in the frame in which it pumps them.
  Shared<Window>().onEvent = &SystemInput::Translate;
  Application::Current().OnPhase(Phase::Input, [this] { Deliver(); });
}

void Input::Deliver() {
  backKeyReleased_ = false;
  // The queue is emptied before the loop, so an event posted by a handler waits for the next
  // delivery instead of disturbing this one.
  for (const InputEvent& event : std::exchange(queue_, {})) {
    auto& events = Shared<EventSystem>();
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
      events.HandlePointer(*pointer);
    } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
      events.HandleWheel(*wheel);
    } else if (const auto* text = std::get_if<TextInput>(&event)) {
      events.HandleText(*text);
    } else if (const auto& key = std::get<KeyInput>(event); key.key != Key::Back) {
      // Other keys act on the press, Back on its release, and the flag is set only if no handler
      // used it.
      if (key.pressed) events.HandleKey(key.key);
    } else if (!key.pressed && !events.HandleKey(Key::Back)) {
      backKeyReleased_ = true;
    }
  }
}

}  // namespace brenix
