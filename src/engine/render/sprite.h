// A rectangle of a texture, and a set of such rectangles that share one texture. Both are made on any thread.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/texture.h"

namespace brenix {

class Sprite : public Asset {
 public:
  // The whole of a texture.
  explicit Sprite(std::shared_ptr<Texture2D> texture);
  // `rect` is in pixels from the texture's lower-left corner.
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect);

  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
  Rect GetRect() const { return rect_; }
  Rect UvRect() const;

  // The edges that a nine-slice image does not stretch, in pixels: left, bottom, right, top.
  Vec4 border{0};
  // As a fraction of the rectangle.
  Vec2 pivot{0.5f};

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
};

class SpriteAtlas : public Asset {
 public:
  // Null when no sprite has that name.
  std::shared_ptr<Sprite> Find(std::string_view name) const;

  std::shared_ptr<Texture2D> texture;
  std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace brenix
