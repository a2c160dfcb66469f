/*
 * Builds indexed quads and appends them to a mesh, whose sections record at which index a change
 * of texture begins.
 */
#include "engine/render/mesh.h"

namespace brenix {

Quad MakeQuad(Rect area, Rect uv, Color32 color) {
  const auto corner = [&](float x, float y) {
    return Vertex{
        {area.x + area.width * x, area.y + area.height * y, 0}, color, {uv.x + uv.width * x, uv.y + uv.height * y}};
  };
  return {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  sections.clear();
}

void Mesh::AddQuad(const Quad& quad) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), quad.begin(), quad.end());
  // Two triangles share the first and third corners: with 4 vertices already present, the indices
  // are 4, 5, 6, 6, 7, 4.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::UseTexture(std::shared_ptr<Texture> texture) {
  // Asking for the current texture again adds no section.
  if (sections.empty() || sections.back().texture != texture) sections.push_back({indices.size(), std::move(texture)});
}

}  // namespace brenix
