// The texture that holds the glyphs a font has drawn so far, packed in rows. When it is full it starts afresh, larger
// while it may grow, and every mesh made from it is out of date. Owned by its font.
#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/base/maths.h"
#include "engine/render/texture.h"

namespace brenix {

struct GlyphKey {
  static constexpr int kStepsPerPixel = 4;

  uint32_t id = 0;
  int pixelSize = 0;
  // How far the shape is widened on every side.
  int outlineSteps = 0;
  bool bold = false;
  bool italic = false;

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
  // In pixels from the pen's place on the baseline.
  Rect area;
  Rect uv;
};

class GlyphAtlas {
 public:
  GlyphAtlas();

  // Transparent at the coordinate (0, 0), for quads that must show nothing.
  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
  // Grows by one whenever the atlas starts afresh.
  int Generation() const { return generation_; }

  const GlyphImage* Find(const GlyphKey& key) const;
  GlyphImage Add(const GlyphKey& key, const Bitmap& bitmap, Vec2 lowerLeft);

 private:
  bool MakeRoom(int width, int height);
  void Restart(int side);

  std::shared_ptr<Texture2D> texture_;
  std::map<GlyphKey, GlyphImage> images_;
  int generation_ = 0;
  int nextX_ = 0;
  int rowY_ = 0;
  int rowHeight_ = 0;
};

}  // namespace brenix
