// Plays the player in a test: real input events, which go through hit testing. Each event takes one frame of a
// sixtieth of a second.
#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "player/gestures.h"

namespace brenix::Pointer {

using Gestures::CentreOf;

void Play(const Gestures::Events& events);

void Press(Vec2 point, int pointerId = PointerInput::kMouse);
void Move(Vec2 point, int pointerId = PointerInput::kMouse);
void Release(Vec2 point, int pointerId = PointerInput::kMouse);

inline void Tap(const SceneObject& object) { Play(Gestures::Tap(CentreOf(object))); }
inline void Drag(const SceneObject& object, Vec2 distance) { Play(Gestures::Drag(CentreOf(object), distance)); }
inline void Wheel(const SceneObject& object, Vec2 steps) { Play({WheelInput{CentreOf(object), steps}}); }

// A root canvas that takes input, and a plain image that can be hit, placed from its parent's middle.
Canvas& MakeCanvas(std::string name = "canvas");
SceneObject& MakeTarget(std::string name, const SceneObject& parent, Vec2 position = {}, Vec2 size = {100, 100});

}  // namespace brenix::Pointer
