/*
 * Packs glyph bitmaps into one square texture, side by side in rows, and remembers where each one
 * lies. Add restarts the atlas until MakeRoom finds a place, then pastes at nextX_ and rowY_. A
 * restart forgets all images and changes the generation, by which users can tell that their
 * coordinates are stale.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace brenix {
namespace {

constexpr int kFirstSide = 512;
constexpr int kMaxSide = 4096;
// Keeps filtering from reaching into a neighbour.
constexpr int kGap = 2;
// White, so that filtering does not darken the edges of glyphs.
constexpr Color32 kBlank{255, 255, 255, 0};

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture2D>(Bitmap(1, 1, kBlank))) {}

const GlyphImage* GlyphAtlas::Find(const GlyphKey& key) const {
  const auto entry = images_.find(key);
  return entry == images_.end() ? nullptr : &entry->second;
}

GlyphImage GlyphAtlas::Add(const GlyphKey& key, const Bitmap& bitmap, Vec2 lowerLeft) {
  // What passes this test fits an empty atlas of the greatest side, so the loop below ends. The
  // first 1-pixel texture goes straight to 512.
  if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) + 2 * kGap > kMaxSide) return images_[key] = {};
  while (!MakeRoom(bitmap.width, bitmap.height)) Restart(std::clamp(texture_->Width() * 2, kFirstSide, kMaxSide));

  texture_->Paste(bitmap, nextX_, rowY_);
  const Vec2 size(bitmap.width, bitmap.height);
  const auto side = static_cast<float>(texture_->Width());
  const GlyphImage image{.area = {lowerLeft.x, lowerLeft.y, size.x, size.y},
                         .uv = {nextX_ / side, rowY_ / side, size.x / side, size.y / side}};
  nextX_ += bitmap.width + kGap;
  rowHeight_ = std::max(rowHeight_, bitmap.height);
  return images_[key] = image;
}

bool GlyphAtlas::MakeRoom(int width, int height) {
  const int limit = texture_->Width() - kGap;
  if (nextX_ + width > limit) {
    nextX_ = kGap;
    // A row at 2 with a height of 20 puts the next at 24.
    rowY_ += std::exchange(rowHeight_, 0) + kGap;
  }
  return nextX_ + width <= limit && rowY_ + height <= limit;
}

void GlyphAtlas::Restart(int side) {
  texture_->SetPixels(Bitmap(side, side, kBlank));
  images_.clear();
  nextX_ = rowY_ = kGap;
  rowHeight_ = 0;
  ++generation_;
}

}  // namespace brenix
