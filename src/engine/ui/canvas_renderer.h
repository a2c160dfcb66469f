// Holds what its canvas draws for one object: a mesh, a material and a texture. Usually a graphic fills it.
#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace brenix {

class Material;

class CanvasRenderer : public Component {
 public:
  static constexpr int kNotDrawn = -1;

  // In the object's own space.
  const Mesh& GetMesh() const { return mesh_; }
  Mesh& EditMesh() { return mesh_; }
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  void Clear();

  // Multiplies the mesh's colours without rebuilding it.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  float Alpha() const { return tint_.a; }
  void SetAlpha(float alpha) { tint_.a = alpha; }

  // A culled renderer is neither drawn nor hit.
  bool IsCulled() const { return culled_; }
  void SetCulled(bool culled) { culled_ = culled; }

  // Its place in the drawing order, comparable across canvases of the same DrawRank.
  int Depth() const;

 private:
  friend class CanvasContent;

  Mesh mesh_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Texture> texture_;
  Color tint_ = Color::White();
  bool culled_ = false;
  int depth_ = kNotDrawn;
};

}  // namespace brenix
