// Draws a mesh in world space, outside any canvas, for every camera that sees its object's layer. Another component on
// the object supplies the mesh.
#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace brenix {

class Renderer : public Drawable {
 public:
  void Fields(FieldList& fields) override;

  // In the object's own space. Its sections name its textures.
  Mesh mesh;
  std::shared_ptr<Material> material;

 private:
  void Draw(Painter& painter, const Camera* camera) override;
};

}  // namespace brenix
