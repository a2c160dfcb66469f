// The properties of a scene object that a template can animate, each seen as up to four numbers.
#pragma once

#include "engine/base/maths.h"
#include "engine/scene/scene_object.h"

namespace brenix {

enum class AnimatedProperty {
  Position,  // Local x, y, z.
  AnchoredPosition,
  Scale,
  Rotation,  // Local degrees about z.
  Size,
  Alpha,  // Of the canvas group, or without one of the graphic. An object with neither gains a group.
  Color,  // Of the graphic.
};

inline constexpr int kMostPropertyNumbers = 4;

// Both fail for the colour of an object without a graphic.
Vec4 ReadProperty(SceneObject& object, AnimatedProperty property);
void WriteProperty(SceneObject& object, AnimatedProperty property, Vec4 value);

}  // namespace brenix
