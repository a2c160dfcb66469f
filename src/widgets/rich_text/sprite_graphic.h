// Draws the sprites of rich texts, all in one mesh with the atlas's texture. It builds nothing by itself: its mesh is
// what it was last told to draw.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "widgets/rich_text/sprite_asset.h"

namespace brenix {

// One placed sprite.
struct InlineSpriteInfor {
  InlineSpriteInfor(Rect area, std::vector<Rect> frames);

  // Lower left, upper right, lower right, upper left.
  std::array<Vec3, 4> vertices;
  // At least one, in the atlas's pixels.
  std::vector<Rect> frames;
};

// Counts through the frames of the sprites, in game time.
class FrameCycle {
 public:
  // Call it once a frame. When it is time to change, it answers the frame to show.
  std::optional<int> Step(float interval, int frameCount);

 private:
  float elapsed_ = 0;
  int next_ = 0;
};

class SpriteGraphic : public Graphic {
 public:
  // A sprite that has no such frame shows its first.
  void Draw(const std::vector<InlineSpriteInfor>& sprites, int frame = 0);

  std::shared_ptr<Texture> MainTexture() const override;
  void Rebuild(RebuildStep) override { UpdateMaterial(); }
  void OnRectChanged() override {}
  void Fields(FieldList& fields) override;

  std::shared_ptr<SpriteAsset> m_spriteAsset;

 protected:
  void OnEnable() override {}
};

}  // namespace brenix
