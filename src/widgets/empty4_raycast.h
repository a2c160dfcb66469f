// A graphic that draws nothing but takes the pointer.
#pragma once

#include "engine/ui/graphic.h"

namespace brenix {

class Empty4Raycast : public Graphic {
 private:
  void PopulateMesh(Mesh&) override {}
};

}  // namespace brenix
