/*
 * Builds lists of input events for taps, drags, typing and the back key, and finds the screen
 * point to aim them at. Posting them in order is left to the caller.
 */
#include "player/gestures.h"

#include <algorithm>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_updates.h"
#include "engine/ui/screen_space.h"

namespace brenix::Gestures {
namespace {

using Action = PointerInput::Action;

constexpr int kDragSteps = 12;

}  // namespace

Vec2 CentreOf(const SceneObject& object) {
  // Without this, a layout change that is still waiting would leave the rectangle out of date.
  Shared<CanvasUpdates>().ForceUpdate();
  const Transform& transform = object.GetTransform();
  const LayoutRect* rect = transform.AsLayoutRect();
  const Vec3 centre = transform.TransformPoint({rect ? rect->GetRect().Center() : Vec2(0), 0});
  const auto* canvas = object.GetComponentInParent<Canvas>();
  return WorldToScreenPoint(centre, canvas ? canvas->GetCamera() : &Camera::Main());
}

Events Tap(Vec2 point) { return {PointerInput{Action::Press, point}, PointerInput{Action::Release, point}}; }

Events Drag(Vec2 from, Vec2 distance) {
  Events events{PointerInput{Action::Press, from}};
  for (int step = 1; step <= kDragSteps; ++step) {
    events.emplace_back(PointerInput{Action::Move, from + distance * (static_cast<float>(step) / kDragSteps)});
  }
  events.emplace_back(PointerInput{Action::Release, from + distance});
  return events;
}

Events Type(std::string_view text) {
  Events events;
  while (!text.empty()) {
    // Without either character the search gives npos, which min cuts to what is left. "ab\nc"
    // becomes the text "ab", Enter and the text "c".
    const size_t length = std::min(text.find_first_of("\n\b"), text.size());
    if (length > 0) {
      events.emplace_back(TextInput{std::string(text.substr(0, length))});
    } else {
      events.emplace_back(KeyInput{text[0] == '\n' ? Key::Enter : Key::Backspace});
    }
    // A key character has length 0 here, and without the 1 the loop would not end.
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return events;
}

Events Back() { return {KeyInput{Key::Back, true}, KeyInput{Key::Back, false}}; }

}  // namespace brenix::Gestures
