// Turns a laid-out text into quads that show glyphs from the font's atlas.
#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "engine/text/text_layout.h"

namespace brenix {

struct TextPaint {
  // Colour tags replace its hue and multiply its alpha.
  Color color{1, 1, 1, 1};
  // Multiplies each glyph's corners, in the order of a Quad; characters inside a colour tag are left alone.
  std::array<Color, 4> corners = {Color::White(), Color::White(), Color::White(), Color::White()};
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  // Screen pixels to one unit of the text: glyphs are drawn at the size at which they will be seen.
  float pixelsPerUnit = 1;
  // Where the text's origin lies on the screen, so that glyphs can be put on whole pixels.
  Vec2 originPixel{0};
};

// Fills `mesh` with one quad for each character, so that character c owns the vertices 4c to 4c + 3. Markup and spaces
// get a quad without area at the pen, and a placeholder one of its size that shows nothing. The quads of an outline
// follow all of these in the vertex list, but are drawn first.
void BuildTextMesh(const TextLayout& layout, Font& font, const TextPaint& paint, Mesh& mesh);

}  // namespace brenix
