/*
 * Translates SDL's events into the engine's own and steers SDL's text entry. Translate passes each
 * event through Meaning, which answers nothing for those the engine has no use for, and posts the
 * rest to Input, where they wait for delivery. Mouse positions go through ScreenPoint, while
 * fingers are scaled by the screen's size; SetTextEntryPoint goes the opposite way, from screen to
 * window.
 */
#include "engine/ui/events/system_input.h"

#include <optional>

#include <SDL.h>

#include "engine/render/window.h"
#include "engine/ui/events/input.h"

namespace brenix::SystemInput {
namespace {

using Action = PointerInput::Action;

// Finger numbers of the system are 64 bits wide; the low ones tell the fingers on one screen apart.
constexpr SDL_FingerID kFingerMask = 0x7fffffff;

// Escape and the system's back button become one key, as do both enter keys. Keys without a
// meaning here yield nothing and are not posted.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

Vec2 ScreenPoint(int x, int y) { return Shared<Window>().ToScreen(Vec2(x, y)); }

std::optional<InputEvent> FromMouseButton(const SDL_MouseButtonEvent& event) {
  const std::optional<PointerButton> button = ButtonOf(event.button);
  // The system mirrors every touch as a mouse event.
  if (!button || event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  return PointerInput{.action = event.state == SDL_PRESSED ? Action::Press : Action::Release,
                      .position = ScreenPoint(event.x, event.y),
                      .button = *button};
}

// Touch positions run from 0 to 1 with y down, hence the flip: on a screen of 1000 by 2000, (0.25,
// 0.25) becomes (250, 1500). The mask leaves 31 bits, so the number is never negative and cannot
// be mistaken for kMouse.
PointerInput FromFinger(Action action, const SDL_TouchFingerEvent& event) {
  return {action, Vec2(event.x, 1 - event.y) * Screen::Size(), static_cast<int>(event.fingerId & kFingerMask)};
}

std::optional<InputEvent> Meaning(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromMouseButton(event.button);
    case SDL_MOUSEMOTION:
      // Without this a moving finger would be reported twice, once as itself and once as the
      // mouse.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return PointerInput{Action::Move, ScreenPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WheelInput{ScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                        {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return FromFinger(Action::Press, event.tfinger);
    case SDL_FINGERMOTION: return FromFinger(Action::Move, event.tfinger);
    case SDL_FINGERUP: return FromFinger(Action::Release, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Releases are posted too, because Input acts on the release of Back.
      if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) return KeyInput{*key, event.type == SDL_KEYDOWN};
      return std::nullopt;
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    case SDL_TEXTEDITING: return TextInput{event.edit.text, true};
    default: return std::nullopt;
  }
}

}  // namespace

void Translate(const SDL_Event& event) {
  if (std::optional<InputEvent> meaning = Meaning(event)) Shared<Input>().Post(std::move(*meaning));
}

void BeginTextEntry() {
  if (Shared<Window>().IsOpen()) SDL_StartTextInput();
}

void EndTextEntry() {
  if (Shared<Window>().IsOpen()) SDL_StopTextInput();
}

void SetTextEntryPoint(Vec2 point) {
  if (!Shared<Window>().IsOpen()) return;
  // Undoes ScreenPoint by probing it at two window points, which holds as long as it only scales
  // and shifts each axis. If (0, 0) maps to (0, 1200) and (1, 1) to (2, 1198), the screen point
  // (100, 1000) gives (100, -200) / (2, -2) = (50, 100) in the window.
  const Vec2 origin = ScreenPoint(0, 0);
  const Vec2 inWindow = (point - origin) / (ScreenPoint(1, 1) - origin);
  const SDL_Rect area{RoundToInt(inWindow.x), RoundToInt(inWindow.y), 1, 1};
  SDL_SetTextInputRect(&area);
}

}  // namespace brenix::SystemInput
