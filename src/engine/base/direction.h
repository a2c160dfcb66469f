// Turning one direction into another.
#pragma once

#include "engine/base/maths.h"

namespace brenix {

// The shortest such rotation; none when either vector is zero. Opposite directions in the screen's plane turn within
// it.
Quat RotationBetween(Vec3 from, Vec3 to);

}  // namespace brenix
