// Turns meshes into draw calls, one for each run of neighbours that share a material, a texture and a clip rectangle.
// The window owns it, and it exists only while the window is open.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace brenix {

// How a mesh is drawn. What is null or destroyed stands for the default material and for plain white.
struct Brush {
  Material* material = nullptr;
  Texture* texture = nullptr;
  // In world space.
  std::optional<Rect> clip;
  int pass = 0;

  bool operator==(const Brush&) const = default;
};

class Painter {
 public:
  explicit Painter(ContextLife context);

  // Directs what follows into a texture, or onto the screen when `target` is null.
  void SetTarget(RenderTexture* target);
  void SetView(const Mat4& worldToClip);
  void Clear(Color color);
  // The brush's material and texture must last until the next Flush. `tint` multiplies the vertex colours.
  void Draw(const Mesh& mesh, const Mat4& localToWorld, Color tint, Brush brush);
  // Replaces the whole target with the brush's texture, as its material shades it.
  void Cover(const Brush& brush);
  void Flush();
  Bitmap ReadTarget();

  // Counted since the window opened.
  int64_t DrawCalls() const { return drawCalls_; }

 private:
  struct Batch {
    Brush brush;
    size_t firstIndex;
  };

  void UseBrush(const Brush& brush, size_t firstIndex);
  void ApplyMaterial(const Brush& brush);
  void ApplyClip(const std::optional<Rect>& clip) const;
  Texture& BindTexture(Texture* texture, int unit);

  ContextLife context_;
  GpuName vertexBuffer_;
  GpuName indexBuffer_;
  Texture2D white_;
  Material copy_;
  Mesh cover_;

  int targetWidth_ = 0;
  int targetHeight_ = 0;
  Mat4 worldToClip_{1};
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  int64_t drawCalls_ = 0;
};

}  // namespace brenix
