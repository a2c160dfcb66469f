// What a person does, as the input events of consecutive frames. The driver and the tests post them one to a frame.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/input_event.h"

namespace brenix::Gestures {

using Events = std::vector<InputEvent>;

// Where the middle of the object's rectangle is on the screen, with all pending layout done.
Vec2 CentreOf(const SceneObject& object);

Events Tap(Vec2 point);
// In pixels, y up. The pointer lifts while it is still moving, as in a flick.
Events Drag(Vec2 from, Vec2 distance);
// A line break is the enter key and "\b" the backspace key.
Events Type(std::string_view text);
Events Back();

}  // namespace brenix::Gestures
