/*
 * Collects triangles on the CPU, already moved to world space, and sends them to OpenGL in one
 * upload when they are flushed. Draw appends vertices, indices and batches; Flush uploads them,
 * then sets the material and the clip and issues one call for each batch. Target and view are
 * shared by everything pending, so changing either flushes first. The two buffers are bound once,
 * when the painter is made, and the uploads rely on their staying bound.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/base/clock.h"
#include "engine/base/if_alive.h"
#include "engine/base/scope_exit.h"
#include "engine/render/shader.h"
#include "engine/render/window.h"

namespace brenix {
namespace {

constexpr Color32 kOpaqueWhite{255, 255, 255, 255};

// Leaves the new buffer bound, which DescribeAttribute and Fill depend on: both act on whatever is
// bound.
GpuName MakeBuffer(GLenum kind, const ContextLife& context) {
  GLuint name = 0;
  glGenBuffers(1, &name);
  glBindBuffer(kind, name);
  return {context, name, [](GLuint old) { glDeleteBuffers(1, &old); }};
}

// OpenGL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(VertexAttribute attribute, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& data) {
  glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

Color32 Tinted(Color32 color, Color tint) {
  const auto scale = [](uint8_t channel, float factor) {
    // Adding a half rounds to nearest: 255 * 0.5 + 0.5 gives 128. The clamp keeps a tint above 1
    // from wrapping around in the byte.
    return static_cast<uint8_t>(std::clamp(channel * factor + 0.5f, 0.0f, 255.0f));
  };
  return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

// Alpha always accumulates as coverage, so that a render texture can itself be blended later.
void ApplyBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Normal:
      // Colour and alpha need different factors: alpha 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
      // 0.75, where using source alpha for both would give 0.5.
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The zero and one at the end keep the target's alpha as it is.
    case BlendMode::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case BlendMode::Replace: return glBlendFunc(GL_ONE, GL_ZERO);
  }
}

void SetUniform(const Program::Property& property, Vec4 value) {
  constexpr decltype(&glUniform1fv) kSetters[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
  // Needs `floats` from 1 to 4; ApplyMaterial handles textures, which have 0, elsewhere. The
  // setter reads that many components, starting at x.
  kSetters[property.floats - 1](property.location, 1, &value.x);
}

}  // namespace

Painter::Painter(ContextLife context)
    : context_(std::move(context)),
      vertexBuffer_(MakeBuffer(GL_ARRAY_BUFFER, context_)),
      indexBuffer_(MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, context_)),
      white_(Bitmap(1, 1, kOpaqueWhite)),
      copy_(Shader::Find(kCopyShader)) {
  DescribeAttribute(kPositionAttribute, 3, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(kUvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
  glEnable(GL_BLEND);
  // Under an identity view this spans -1 to 1 on both axes, which is the whole of clip space.
  cover_.AddQuad(MakeQuad({-1, -1, 2, 2}, {0, 0, 1, 1}, kOpaqueWhite));
}

void Painter::SetTarget(RenderTexture* target) {
  // What is pending belongs to the old target, so it must be drawn before the binding changes.
  Flush();
  if (target) {
    target->BindAsTarget(context_);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  targetWidth_ = target ? target->Width() : Screen::Width();
  targetHeight_ = target ? target->Height() : Screen::Height();
  glViewport(0, 0, targetWidth_, targetHeight_);
}

void Painter::SetView(const Mat4& worldToClip) {
  // Setting the same view again keeps the batch going, which saves draw calls.
  if (worldToClip == worldToClip_) return;
  Flush();
  worldToClip_ = worldToClip;
}

void Painter::Clear(Color color) {
  Flush();
  // glClear respects the scissor rectangle, so one left over from the last batch would limit it.
  ApplyClip(std::nullopt);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Batches are opened before the indices are appended, so the places they record are the current
// count plus the section's own start. Transforming the vertices here lets meshes with different
// transforms share a draw call.
void Painter::Draw(const Mesh& mesh, const Mat4& localToWorld, Color tint, Brush brush) {
  if (mesh.indices.empty()) return;
  UseBrush(brush, indices_.size());
  for (const Mesh::Section& section : mesh.sections) {
    brush.texture = section.texture.get();
    UseBrush(brush, indices_.size() + section.firstIndex);
  }

  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  // Indices count from the mesh's first vertex, so they are shifted by the vertices already
  // waiting: with 8 of them, index 2 becomes 10.
  for (const uint32_t index : mesh.indices) indices_.push_back(firstVertex + index);
  const bool tinted = tint != Color::White();
  for (const Vertex& vertex : mesh.vertices) {
    vertices_.push_back(
        {Vec3(localToWorld * Vec4(vertex.position, 1)), tinted ? Tinted(vertex.color, tint) : vertex.color, vertex.uv});
  }
}

void Painter::UseBrush(const Brush& brush, size_t firstIndex) {
  // A last batch that starts at the same index holds no triangles yet, so it is dropped. This
  // happens when a mesh's first section starts at 0 and replaces the texture given to Draw. The
  // batch before it may then match the new brush and simply continue.
  if (!batches_.empty() && batches_.back().firstIndex == firstIndex) batches_.pop_back();
  if (batches_.empty() || batches_.back().brush != brush) batches_.push_back({brush, firstIndex});
}

void Painter::Cover(const Brush& brush) {
  // The identity view stays set afterwards, so callers must set their own before drawing in world
  // space again.
  SetView(Mat4{1});
  Clear(Color::Clear());
  Draw(cover_, Mat4{1}, Color::White(), brush.material ? brush : Brush{.material = &copy_, .texture = brush.texture});
  Flush();
}

void Painter::Flush() {
  if (batches_.empty()) return;
  // Also when a texture cannot be made: the brushes must not outlast what they point at.
  const ScopeExit forget([this] {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
  });
  Fill(GL_ARRAY_BUFFER, vertices_);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    // A batch ends where the next begins, the last at the end of the indices: starts at 0 and 6
    // with 18 indices give counts of 6 and 12.
    const size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstIndex : indices_.size();
    ApplyMaterial(batch.brush);
    ApplyClip(batch.brush.clip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(uint32_t)));
    ++drawCalls_;
  }
}

void Painter::ApplyMaterial(const Brush& brush) {
  Shader* shader = IfAlive(brush.material) ? brush.material->GetShader().get() : nullptr;
  const Program* program = IfAlive(shader) ? shader->Compiled(brush.pass, context_) : nullptr;
  // A missing or destroyed material or shader, or a pass that does not compile, falls back to the
  // default shader. The text of that shader declares no uniforms of its own, so the loop over
  // properties does not reach for a material that may be null.
  if (!program) {
    shader = Shader::Find(kDefaultShader).get();
    program = shader->Compiled(0, context_);
    if (!program) return;
  }
  glUseProgram(*program->name);
  ApplyBlend(shader->Source().blend);

  // Unit 0 holds the brush's texture; those of the material follow from 1.
  int unit = 0;
  const Texture& main = BindTexture(brush.texture, unit);
  glUniformMatrix4fv(program->worldToClip, 1, GL_FALSE, &worldToClip_[0].x);
  glUniform2f(program->texelSize, 1.0f / main.Width(), 1.0f / main.Height());
  glUniform1f(program->time, static_cast<float>(GetClock().Time()));
  for (const Program::Property& property : program->properties) {
    if (property.floats > 0) {
      SetUniform(property, brush.material->GetVector(property.name));
    } else {
      BindTexture(brush.material->GetTexture(property.name).get(), ++unit);
      glUniform1i(property.location, unit);
    }
  }
}

Texture& Painter::BindTexture(Texture* texture, int unit) {
  // The 1 by 1 white texture leaves the vertex colours unchanged when multiplied, and its size
  // keeps the division for texelSize valid.
  Texture& shown = IfAlive(texture) ? *texture : white_;
  glActiveTexture(GL_TEXTURE0 + unit);
  shown.Bind(context_);
  return shown;
}

void Painter::ApplyClip(const std::optional<Rect>& clip) const {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const Vec2 size(targetWidth_, targetHeight_);
  const auto toPixel = [&](float x, float y) {
    // Maps clip space from -1..1 to 0..1: on a target 800 wide, a clip x of 0 becomes 0.5 and then
    // pixel 400. The clamp cuts off what lies outside the target.
    const Vec2 fraction = Vec2(worldToClip_ * Vec4(x, y, 0, 1)) * 0.5f + 0.5f;
    return glm::ivec2(glm::round(glm::clamp(fraction, 0.0f, 1.0f) * size));
  };
  const glm::ivec2 from = toPixel(clip->x, clip->y);
  const glm::ivec2 to = toPixel(clip->x + clip->width, clip->y + clip->height);
  glEnable(GL_SCISSOR_TEST);
  // A view that flips an axis swaps the corners, and glScissor rejects negative sizes, hence the
  // minimum and the absolute difference.
  glScissor(std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y));
}

Bitmap Painter::ReadTarget() {
  // Pending triangles must be drawn first, or they would be absent from the picture.
  Flush();
  Bitmap bitmap(targetWidth_, targetHeight_);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace brenix
