/*
 * Turns placed sprites into one mesh, with four vertices and six indices for each. Draw() rebuilds
 * the mesh from the list it gets, taking positions from the sprite and texture coordinates from
 * the chosen frame. FrameCycle knows nothing of the graphic; its caller passes the answer on to
 * Draw().
 */
#include "widgets/rich_text/sprite_graphic.h"

#include <utility>

#include "engine/base/if_alive.h"
#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<SpriteGraphic> kRegistered;

// Both triangles run clockwise, given the corner order of CornersOf().
constexpr uint32_t kTriangles[] = {0, 1, 2, 1, 0, 3};

std::array<Vec3, 4> CornersOf(Rect area) {
  const Vec2 min = area.Min();
  const Vec2 max = area.Max();
  return {Vec3(min, 0), Vec3(max, 0), Vec3(max.x, min.y, 0), Vec3(min.x, max.y, 0)};
}

}  // namespace

InlineSpriteInfor::InlineSpriteInfor(Rect area, std::vector<Rect> frames)
    : vertices(CornersOf(area)), frames(std::move(frames)) {}

std::optional<int> FrameCycle::Step(float interval, int frameCount) {
  elapsed_ += GetClock().DeltaTime();
  if (elapsed_ < interval) return std::nullopt;
  // The overshoot is dropped, so one call advances by one frame at most, however long the pause
  // was.
  elapsed_ = 0;
  // Answers the current number and moves on: a count of 2 gives 0, 1, 0, 1.
  return std::exchange(next_, next_ + 1 < frameCount ? next_ + 1 : 0);
}

void SpriteGraphic::Draw(const std::vector<InlineSpriteInfor>& sprites, int frame) {
  if (!IsActiveAndEnabled()) return;
  const auto texture = MainTexture();
  // Without a texture the division by 1 leaves the coordinates in pixels.
  const Vec2 textureSize = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(1);
  Mesh& mesh = GetCanvasRenderer().EditMesh();
  mesh.Clear();
  for (const InlineSpriteInfor& sprite : sprites) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const uint32_t corner : kTriangles) mesh.indices.push_back(first + corner);
    const auto pixels = CornersOf(sprite.frames[frame < std::ssize(sprite.frames) ? frame : 0]);
    for (size_t corner = 0; corner < pixels.size(); ++corner) {
      mesh.vertices.push_back({.position = sprite.vertices[corner], .uv = Vec2(pixels[corner]) / textureSize});
    }
  }
  UpdateMaterial();
}

std::shared_ptr<Texture> SpriteGraphic::MainTexture() const {
  return IfAlive(m_spriteAsset) ? IfAlive(m_spriteAsset->TextureSource) : nullptr;
}

void SpriteGraphic::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  fields("m_spriteAsset", m_spriteAsset);
}

}  // namespace brenix
