// The getter of a property that scripts can only write: `Property<WriteOnly, &Timer::SetRate>("rate")` reads as nil.
#pragma once

#include "engine/base/value.h"

namespace brenix {

inline Value WriteOnly(const Object&) { return {}; }

}  // namespace brenix
