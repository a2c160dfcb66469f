// Decides where each character of a text goes: styles, shapes, breaks into lines and aligns. All lengths are in the
// text's own units and do not depend on how large it is drawn, so a text wraps alike on every screen.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/text/alignment.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace brenix {

struct TextSettings {
  // Without one, nothing is laid out.
  std::shared_ptr<Font> font;
  float fontSize = 24;
  // A multiple of the font's own line height.
  float lineSpacing = 1;
  bool bold = false;
  bool italic = false;
  bool richText = true;
  // Whether lines break at the area's width.
  bool wrap = true;
  // Whether lines after the first that do not fit the area's height are left out.
  bool truncate = false;
  Alignment alignment = Alignment::UpperLeft;
  // Whether the ink, and not the font's line box, is what is aligned vertically.
  bool alignByGeometry = false;
  Rect area;

  bool operator==(const TextSettings&) const = default;
};

struct PlacedCharacter : StyledCharacter {
  ShapedGlyph glyph;
  // On the baseline, at the character's left edge.
  Vec2 pen{0};
  float advance = 0;
};

struct TextLine {
  size_t firstCharacter = 0;
  // Without the spaces at which the line was wrapped.
  float width = 0;
  float height = 0;
  float left = 0;
  float top = 0;
  float baseline = 0;
};

struct TextLayout {
  // One for each character of the text, markup included.
  std::vector<PlacedCharacter> characters;
  // With a font there is always one, even for an empty text.
  std::vector<TextLine> lines;
  // What all the lines need, truncated ones too.
  Vec2 size{0};
  // Those from here on are truncated.
  size_t shownCharacters = 0;
};

TextLayout LayOutText(std::string_view text, const TextSettings& settings);

// The width of the text when it is not wrapped.
float PreferredTextWidth(std::string_view text, TextSettings settings);

}  // namespace brenix
