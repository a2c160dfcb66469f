/*
 * Builds the mesh of an image: a plain rectangle without a sprite, one quad for a simple image, or
 * up to nine for a sliced one. PopulateMesh makes that choice, and preserving the aspect matters
 * only to the simple kind. Slicing cuts the rectangle and the sprite's texture area by the same
 * borders and pairs the cells.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/base/if_alive.h"
#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<Image> kRegistered;

// The four lines that cut a rectangle into nine, on each axis.
using Cuts = std::array<Vec2, 4>;

Vec2 LowBorder(const Sprite& sprite) { return {sprite.border.x, sprite.border.y}; }
Vec2 HighBorder(const Sprite& sprite) { return {sprite.border.z, sprite.border.w}; }

Cuts Cut(const Rect& rect, Vec2 low, Vec2 high) {
  return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

// Column and row run from 0 to 2, since each cell also needs the cut after it.
Rect Cell(const Cuts& cuts, int column, int row) {
  return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

void AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& area, Color32 color) {
  const Vec2 low = LowBorder(sprite), high = HighBorder(sprite);
  // Borders that do not fit shrink until they meet.
  const Vec2 squeeze = glm::clamp(area.Size() / glm::max(low + high, 1.0f), 0.0f, 1.0f);
  // Converts borders from sprite pixels to texture coordinates: 100 pixels spanning 0.5 make 0.005
  // each, so a border of 20 takes 0.1. These cuts use the full borders even when the places are
  // squeezed, so corners shrink rather than lose part of their picture.
  const Vec2 uvPerPixel = sprite.UvRect().Size() / sprite.GetRect().Size();
  const Cuts places = Cut(area, low * squeeze, high * squeeze);
  const Cuts uvs = Cut(sprite.UvRect(), low * uvPerPixel, high * uvPerPixel);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect place = Cell(places, column, row);
      // Two borders of 30 in a width of 40 are squeezed to 20 each and meet, which leaves the
      // middle column empty.
      if (place.width > 0 && place.height > 0) mesh.AddQuad(MakeQuad(place, Cell(uvs, column, row), color));
    }
  }
}

// The smaller ratio wins: a 50 by 50 shape in 200 by 100 grows by 2 to 100 by 100. The pivot
// shares out the spare room, so 0.5 puts 50 on either side.
Rect FitInside(const Rect& area, Vec2 shape, Vec2 pivot) {
  const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  const Vec2 min = area.Min() + (area.Size() - size) * pivot;
  return Rect::Between(min, min + size);
}

}  // namespace

std::shared_ptr<Sprite> Image::GetSprite() const { return IfAlive(sprite_); }

std::shared_ptr<Texture> Image::MainTexture() const { return GetSprite() ? sprite_->GetTexture() : nullptr; }

void Image::SetNativeSize() {
  if (!GetSprite()) return;
  for (const int axis : {0, 1}) GetLayoutRect().SetSize(axis, sprite_->GetRect().Size()[axis]);
}

float Image::PreferredSize(int axis) const {
  if (!GetSprite()) return 0;
  // A sliced image asks only for its borders, the least size at which they need not shrink.
  return (type_ == ImageType::Sliced ? LowBorder(*sprite_) + HighBorder(*sprite_) : sprite_->GetRect().Size())[axis];
}

void Image::PopulateMesh(Mesh& mesh) {
  if (!GetSprite()) return Graphic::PopulateMesh(mesh);
  const LayoutRect& rect = GetLayoutRect();
  const Color32 color = Color32::From(GetColor());
  if (type_ == ImageType::Sliced) return AddSlices(mesh, *sprite_, rect.GetRect(), color);
  const Rect area =
      preserveAspect_ ? FitInside(rect.GetRect(), sprite_->GetRect().Size(), rect.Pivot()) : rect.GetRect();
  mesh.AddQuad(MakeQuad(area, sprite_->UvRect(), color));
}

void Image::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  fields("sprite", sprite_);
  fields("type", type_);
  fields("preserveAspect", preserveAspect_);
}

}  // namespace brenix
