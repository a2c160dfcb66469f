/*
 * Feeds input events to the running application one at a time, and builds the small scenes that
 * they can hit. Press, Move, Release and the header's gestures all go through Play, which moves
 * the clock and runs the frame itself.
 */
#include "tests/support/pointer.h"

#include <utility>

#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/input.h"
#include "engine/ui/image.h"

namespace brenix::Pointer {

using Action = PointerInput::Action;

void Play(const Gestures::Events& events) {
  for (const InputEvent& event : events) {
    // The event is posted before its frame runs, and each has a frame to itself, so a press and
    // its release are seen in different frames and 1/60 of a second apart.
    Shared<Input>().Post(event);
    GetClock().Advance(1.0 / 60);
    Application::Current().RunFrame();
  }
}

void Press(Vec2 point, int pointerId) { Play({PointerInput{Action::Press, point, pointerId}}); }
void Move(Vec2 point, int pointerId) { Play({PointerInput{Action::Move, point, pointerId}}); }
void Release(Vec2 point, int pointerId) { Play({PointerInput{Action::Release, point, pointerId}}); }

Canvas& MakeCanvas(std::string name) {
  SceneObject& object = SceneObject::Create(std::move(name));
  auto& canvas = object.AddComponent<Canvas>();
  object.AddComponent<GraphicRaycaster>();
  canvas.Fit();
  return canvas;
}

SceneObject& MakeTarget(std::string name, const SceneObject& parent, Vec2 position, Vec2 size) {
  SceneObject& object = SceneObject::Create(std::move(name), &parent.GetTransform());
  object.GetLayoutRect().Place(Vec2(0.5f), Vec2(0.5f), position, size);
  // The image gives the raycaster a graphic to hit; the object has no other.
  object.AddComponent<Image>();
  return object;
}

}  // namespace brenix::Pointer
