// A native object's public state, as a script sees it.
#pragma once

#include "engine/base/value.h"

namespace brenix {

// The present value of each field and property that the object's class offers to scripts. Main thread only.
ValueMap PropertiesOf(const ObjectRef& object);

}  // namespace brenix
