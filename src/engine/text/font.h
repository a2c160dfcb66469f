// A typeface: it measures runs of characters and draws glyphs into its atlas. Made on any thread, used on the main one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/text/glyph_atlas.h"

namespace brenix {

// Lengths are fractions of the font size, and so the same at every scale.
struct ShapedGlyph {
  uint32_t id = 0;
  float advance = 0;
  Vec2 offset{0};
  // False for a character that went into its neighbour's glyph.
  bool drawn = false;
};

class Font : public Asset {
 public:
  // How much wider a bold glyph is, as a fraction of the font size.
  static constexpr float kBoldThickening = 0.035f;

  // The default font: where the packer finds it, and its name in a package.
  static constexpr const char* kSystemFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr const char* kPackageFile = "default.font";

  // From the bytes of a TrueType or OpenType file; throws when they are neither.
  explicit Font(std::string file);
  ~Font() override;

  // What a label without a font of its own uses: the package's, else the system's copy of that, else null.
  static std::shared_ptr<Font> Default();

  // Above and below the baseline, as positive fractions of the font size.
  float Ascent() const;
  float Descent() const;
  // The lowest and the highest point of a glyph, from the baseline upwards.
  Vec2 VerticalReach(uint32_t glyph) const;

  // One glyph for each character.
  std::vector<ShapedGlyph> Shape(std::u32string_view run) const;

  // Draws the glyph into the atlas when it is not there yet, which may start the atlas afresh.
  GlyphImage Glyph(const GlyphKey& key);
  const GlyphAtlas& Atlas() const { return atlas_; }

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  GlyphAtlas atlas_;
};

}  // namespace brenix
