/*
 * Ties a pixel rectangle to a texture, refuses one that reaches outside it, and finds an atlas's
 * sprites by name.
 */
#include "engine/render/sprite.h"

#include "engine/base/error.h"

namespace brenix {
namespace {

Rect WholeOf(const std::shared_ptr<Texture2D>& texture) {
  if (!texture) Fail("a sprite needs a texture");
  return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

}  // namespace

// WholeOf reads texture_, as the parameter has been moved from by then, so texture_ must stay
// declared before rect_.
Sprite::Sprite(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)), rect_(WholeOf(texture_)) {}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect) : texture_(std::move(texture)), rect_(rect) {
  const Rect whole = WholeOf(texture_);
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.x + rect.width > whole.width ||
      rect.y + rect.height > whole.height) {
    Fail("the rectangle ({}, {}, {}, {}) is not inside a texture of {} by {} pixels", rect.x, rect.y, rect.width,
         rect.height, whole.width, whole.height);
  }
}

// Divides by the texture's present size: pixels (32, 0, 32, 64) of a 128 by 64 texture give (0.25,
// 0, 0.25, 1).
Rect Sprite::UvRect() const {
  const Rect whole = WholeOf(texture_);
  return {rect_.x / whole.width, rect_.y / whole.height, rect_.width / whole.width, rect_.height / whole.height};
}

// Of several sprites with the same name, the first in the list is found.
std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
  for (const auto& sprite : sprites) {
    if (sprite->Name() == name) return sprite;
  }
  return nullptr;
}

}  // namespace brenix
