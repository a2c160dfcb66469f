// The text of a shader file: GLSL ES 3 that defines `vec4 Shade()`, and a few lines of our own that begin with "@".
// docs/drawing.md describes it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace brenix {

enum class BlendMode { Normal, Premultiplied, Additive, Replace };

struct ShaderSource {
  std::string name;
  BlendMode blend = BlendMode::Normal;
  // What a property is worth while a material does not set it.
  std::map<std::string, Vec4, std::less<>> defaults;
  // Never empty. Each holds the code before the first "@pass" and then its own, on the lines they have in the file.
  std::vector<std::string> passes;
};

// Throws, naming the line, at an "@" line that it does not understand. The GLSL is not looked at.
ShaderSource ParseShader(std::string_view text);

}  // namespace brenix
