/*
 * Builds an OpenGL program from a fixed vertex stage and a caller's fragment code, then looks up
 * its uniforms. Those the engine sets itself are kept apart from the properties that are listed
 * for the caller. A failed compile or link throws with the driver's message, and GpuName deletes
 * what was created up to then.
 */
#include "engine/render/gpu/program.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace brenix {
namespace {

// The version directive must be the very first line, so the text starts right behind the bracket.
// The locations 0 to 2 are fixed here, and the vertex data must be bound to match.
constexpr const char* kVertexStage = R"(#version 300 es
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 coordinate;
out vec4 tint;
out vec2 uv;
void main() {
  tint = colour;
  uv = coordinate;
  gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D mainTexture;
uniform vec2 texelSize;
uniform float time;
in vec4 tint;
in vec2 uv;
out vec4 fragment;
vec4 Shade();
void main() { fragment = Shade(); }
#line 1
)";

constexpr std::array<std::string_view, 4> kEngineUniforms = {"worldToClip", "mainTexture", "texelSize", "time"};
constexpr GLsizei kMaxTextLength = 2048;

void Attach(GLuint program, GLenum kind, const char* code, const ContextLife& context) {
  // The stage is deleted when this function ends, also by a throw. OpenGL keeps an attached shader
  // until the program lets go of it.
  const GpuName stage(context, glCreateShader(kind), glDeleteShader);
  glShaderSource(*stage, 1, &code, nullptr);
  glCompileShader(*stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(*stage, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[kMaxTextLength] = "";
    glGetShaderInfoLog(*stage, kMaxTextLength, nullptr, message);
    Fail("{}", message);
  }
  glAttachShader(program, *stage);
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[kMaxTextLength] = "";
    glGetProgramInfoLog(program, kMaxTextLength, nullptr, message);
    Fail("{}", message);
  }
}

int FloatsIn(GLenum type, std::string_view uniform) {
  switch (type) {
    // A sampler holds a texture and no floats, so 0 tells it from the numeric kinds.
    case GL_SAMPLER_2D: return 0;
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    default: Fail("the property {} is not a float, a vector of floats or a sampler2D", uniform);
  }
}

std::vector<Program::Property> ListProperties(GLuint program) {
  std::vector<Program::Property> properties;
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  // The driver lists active uniforms only, so one that is declared but has no effect may be
  // absent.
  for (GLint i = 0; i < count; ++i) {
    char name[kMaxTextLength] = "";
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, kMaxTextLength, nullptr, &elements, &type, name);
    if (std::ranges::count(kEngineUniforms, name) > 0) continue;
    properties.push_back({name, glGetUniformLocation(program, name), FloatsIn(type, name)});
  }
  return properties;
}

}  // namespace

Program CompileProgram(const std::string& code, const ContextLife& context) {
  const GLuint name = glCreateProgram();
  // Owned before anything can throw, so a failed stage or link does not leak the program.
  Program program{.name = GpuName(context, name, glDeleteProgram)};
  Attach(name, GL_VERTEX_SHADER, kVertexStage, context);
  Attach(name, GL_FRAGMENT_SHADER, (kFragmentPrelude + code).c_str(), context);
  Link(name);
  // A uniform that the program does not use has the location -1, and OpenGL ignores values set
  // there.
  program.worldToClip = glGetUniformLocation(name, "worldToClip");
  program.texelSize = glGetUniformLocation(name, "texelSize");
  program.time = glGetUniformLocation(name, "time");
  program.properties = ListProperties(name);
  return program;
}

}  // namespace brenix
