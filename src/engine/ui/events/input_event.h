// What the player does with mouse, fingers and keys, free of the window system. Positions are screen pixels, y up.
#pragma once

#include <string>
#include <variant>

#include "engine/base/maths.h"

namespace brenix {

// A finger counts as the primary button.
enum class PointerButton { Primary, Secondary, Middle };

struct PointerInput {
  enum class Action { Press, Move, Release };
  // Fingers are numbered from 0.
  static constexpr int kMouse = -1;

  Action action;
  Vec2 position{};
  int pointerId = kMouse;
  PointerButton button = PointerButton::Primary;
};

struct WheelInput {
  Vec2 position{};
  Vec2 steps{};  // y is positive away from the player.
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

struct KeyInput {
  Key key;
  bool pressed = true;
};

struct TextInput {
  std::string text;
  // An input method is still working on it: it replaces the last such text, and is not yet typed.
  bool composing = false;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

}  // namespace brenix
