// One pass of a shader as the GPU runs it, with the places of its uniforms. Owned by its shader.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/gpu_name.h"

namespace brenix {

enum VertexAttribute : unsigned { kPositionAttribute, kColorAttribute, kUvAttribute };

struct Program {
  // A uniform that a material fills.
  struct Property {
    std::string name;
    int location;
    // How many floats it takes; 0 for a texture.
    int floats;
  };

  GpuName name;
  int worldToClip = -1;
  int texelSize = -1;
  int time = -1;
  std::vector<Property> properties;
};

// `code` defines Shade(). Throws the compiler's message.
Program CompileProgram(const std::string& code, const ContextLife& context);

}  // namespace brenix
