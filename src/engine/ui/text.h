// The plain label.
#pragma once

#include "engine/ui/label.h"

namespace brenix {

class Text : public Label {};

}  // namespace brenix
