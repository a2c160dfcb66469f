/*
 * Keeps the shaders that can be found by name and compiles their passes on demand. Built-in ones
 * are parsed together when the library is first used and held for good, while published ones are
 * only observed, so they vanish when their last owner lets go. Parsing needs no graphics context;
 * compiling waits until a painter asks for a pass.
 */
#include "engine/render/shader.h"

#include "engine/base/application.h"
#include "engine/base/if_alive.h"
#include "engine/base/log.h"

namespace brenix {
namespace {

constexpr std::string_view kBuiltInSources[] = {
    R"(@name UI/Default
       vec4 Shade() { return texture(mainTexture, uv) * tint; })",

    R"(@name Copy
       @blend replace
       vec4 Shade() { return texture(mainTexture, uv); })",

    R"(@name Skeleton/Default
       @blend premultiplied
       vec4 Shade() {
         vec4 colour = texture(mainTexture, uv) * tint;
         return vec4(colour.rgb * colour.a, colour.a);
       })",

    R"(@name Skeleton/Click
       @blend premultiplied
       vec4 Shade() {
         vec4 colour = texture(mainTexture, uv) * tint;
         return vec4(mix(colour.rgb, vec3(1.0), 0.3) * colour.a, colour.a);
       })",

    R"(@name Skeleton/Fill
       @blend premultiplied
       @default _FillColor 1 1 1 1
       @default _FillPhase 1
       uniform vec4 _FillColor;
       uniform float _FillPhase;
       vec4 Shade() {
         vec4 colour = texture(mainTexture, uv) * tint;
         return vec4(mix(colour.rgb, _FillColor.rgb, _FillPhase) * colour.a, colour.a);
       })",
};

struct ShaderLibrary {
  ShaderLibrary() {
    for (const std::string_view text : kBuiltInSources) builtIn.push_back(std::make_shared<Shader>(text));
  }

  std::vector<std::shared_ptr<Shader>> builtIn;
  std::map<std::string, std::weak_ptr<Shader>, std::less<>> published;
};

}  // namespace

// The pass states are sized from the parsed source, so source_ must stay declared before passes_.
Shader::Shader(std::string_view text) : source_(ParseShader(text)), passes_(source_.passes.size()) {
  SetName(source_.name);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  const auto& library = Shared<ShaderLibrary>();
  // Built-in shaders are searched first, so a published one of the same name does not replace
  // them.
  for (const auto& shader : library.builtIn) {
    if (shader->ShaderName() == name) return shader;
  }
  const auto entry = library.published.find(name);
  // An entry whose shader has gone stays in the map, but its lock gives null.
  return entry == library.published.end() ? nullptr : IfAlive(entry->second.lock());
}

void Shader::Publish(const std::shared_ptr<Shader>& shader) {
  // A later shader of the same name takes over the entry.
  Shared<ShaderLibrary>().published[shader->ShaderName()] = shader;
}

const Program* Shader::Compiled(int pass, const ContextLife& context) {
  // Throws when the pass number is out of range.
  Pass& state = passes_.at(pass);
  if (!state.program.name && !state.broken) {
    try {
      state.program = CompileProgram(source_.passes[pass], context);
    } catch (const std::exception& error) {
      // Remembered so that a faulty pass is not compiled and logged again at every draw.
      state.broken = true;
      Log::Error("shader \"{}\" does not compile: {}", source_.name, error.what());
    }
  }
  return state.broken ? nullptr : &state.program;
}

}  // namespace brenix
