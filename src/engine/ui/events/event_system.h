// Turns pointers and keys into calls on the components that they concern, and remembers the selected object. There is
// one, `Shared<EventSystem>()`.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/application.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_event.h"

namespace brenix {

class EventSystem {
 public:
  // How far a pointer must travel from its press to begin a drag, in pixels.
  static constexpr float kDragThreshold = 10;

  void HandlePointer(const PointerInput& input);
  void HandleWheel(const WheelInput& input);
  void HandleText(const TextInput& input);
  // Answers whether the selected object used the key up.
  bool HandleKey(Key key);

  // The front-most hit of all raycasters.
  std::optional<RaycastHit> HitAt(const PointerEvent& event) const;

  SceneObject* Selected() const { return selected_.Get(); }
  void Select(SceneObject* object);

  void Register(GraphicRaycaster& raycaster) { raycasters_.emplace_back(raycaster); }
  void Unregister(const GraphicRaycaster& raycaster) { std::erase(raycasters_, &raycaster); }

 private:
  struct Gesture {
    std::shared_ptr<PointerEvent> event;
    Handle<SceneObject> clickTarget;
  };

  void Press(const PointerInput& input);
  void Move(Gesture& gesture, Vec2 position);
  void Release(const Gesture& gesture);
  SceneObject* ObjectAt(const PointerEvent& event) const;

  std::vector<Handle<GraphicRaycaster>> raycasters_;
  std::map<std::pair<int, PointerButton>, Gesture> gestures_;  // By pointer and button.
  Handle<SceneObject> selected_;
};

}  // namespace brenix
