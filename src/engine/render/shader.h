// A named way of colouring pixels, in one or more passes. Made on any thread, compiled when it is first drawn with.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/gpu/program.h"
#include "engine/render/shader_source.h"

namespace brenix {

// The shaders that are built in.
inline constexpr std::string_view kDefaultShader = "UI/Default";
inline constexpr std::string_view kCopyShader = "Copy";
// Premultiplied alpha.
inline constexpr std::string_view kSkeletonShader = "Skeleton/Default";
// Brightened, for a skeleton that is being pressed.
inline constexpr std::string_view kSkeletonClickShader = "Skeleton/Click";
// Mixed with the colour "_FillColor" by the fraction "_FillPhase".
inline constexpr std::string_view kSkeletonFillShader = "Skeleton/Fill";

class Shader : public Asset {
 public:
  // From the text of a shader file; throws what ParseShader throws. As an asset it may be renamed after its file.
  explicit Shader(std::string_view text);

  // The built-in or published shader that calls itself `name`; null when there is none.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Lets Find answer a loaded shader for as long as it lives. Main thread only.
  static void Publish(const std::shared_ptr<Shader>& shader);

  // The name by which Find knows it.
  const std::string& ShaderName() const { return source_.name; }
  const ShaderSource& Source() const { return source_; }
  int PassCount() const { return static_cast<int>(source_.passes.size()); }

  // Null when the pass does not compile, which is logged once.
  const Program* Compiled(int pass, const ContextLife& context);

 private:
  struct Pass {
    Program program;
    bool broken = false;
  };

  ShaderSource source_;
  std::vector<Pass> passes_;
};

}  // namespace brenix
