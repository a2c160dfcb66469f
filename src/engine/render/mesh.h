// Triangles with a position, a colour and a texture coordinate at each corner. A plain value.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/maths.h"

namespace brenix {

class Texture;

struct Vertex {
  Vec3 position{0};
  Color32 color{255, 255, 255, 255};
  Vec2 uv{0};
};

// Corners in the order upper-left, upper-right, lower-right, lower-left.
using Quad = std::array<Vertex, 4>;

Quad MakeQuad(Rect area, Rect uv, Color32 color);

struct Mesh {
  // The triangles from `firstIndex` up to the next section show `texture` in place of the one the mesh is drawn with.
  struct Section {
    size_t firstIndex;
    std::shared_ptr<Texture> texture;
  };

  // Keeps the memory, so that building a mesh again allocates nothing.
  void Clear();
  void AddQuad(const Quad& quad);
  // What is added from now on shows this texture.
  void UseTexture(std::shared_ptr<Texture> texture);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Section> sections;
};

}  // namespace brenix
