/*
 * Builds the quads of a text from its layout, asking the font for glyph images at the pixel size
 * seen on screen. AddFaces makes one quad per character, and AddOutlines then appends quads for
 * drawn glyphs and moves their indices to the front. GlyphQuad serves both, so a face and its
 * outline are snapped to the same pixel. BuildTextMesh repeats the work when the atlas changes
 * generation on the way.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

namespace brenix {
namespace {

// Larger glyphs are drawn at this size and stretched.
constexpr float kMaxPixelSize = 256;
constexpr float kMaxOutlinePixels = 32;
// Enough for the atlas to grow from nothing to its largest.
constexpr int kMaxAttempts = 6;

Quad GlyphQuad(const PlacedCharacter& character, Font& font, const TextPaint& paint, float outlineWidth) {
  const float size = character.style.size;
  const float wanted = size * paint.pixelsPerUnit;
  if (character.role == CharacterRole::Placeholder) {
    return MakeQuad({character.pen.x, character.pen.y, character.width, size}, {}, {});
  }
  if (!character.glyph.drawn || !(wanted > 0)) return MakeQuad({character.pen.x, character.pen.y, 0, 0}, {}, {});

  // Size 24 at 1.3 pixels per unit wants 31.2 and gets 31, close enough for one texel per pixel.
  // Size 400 at 1 pixel per unit gets 256, and each texel then covers 400 / 256 units.
  const float pixelSize = std::round(std::clamp(wanted, 1.0f, kMaxPixelSize));
  // Within the limits, a texel is exactly a screen pixel, though the glyph's size is then rounded.
  const float unitsPerTexel = std::abs(pixelSize - wanted) <= 0.5f ? 1 / paint.pixelsPerUnit : size / pixelSize;
  const float outlinePixels = std::min(outlineWidth / unitsPerTexel, kMaxOutlinePixels);
  const GlyphImage image = font.Glyph({
      .id = character.glyph.id,
      .pixelSize = static_cast<int>(pixelSize),
      .outlineSteps = static_cast<int>(std::lround(outlinePixels * GlyphKey::kStepsPerPixel)),
      .bold = character.style.bold,
      .italic = character.style.italic,
  });

  const Vec2 onScreen = paint.originPixel + (character.pen + character.glyph.offset * size) * paint.pixelsPerUnit;
  // Rounds in screen pixels, which is why originPixel is added and taken off again. With an origin
  // of 0 and 2 pixels per unit, 3.3 units are 6.6 pixels, which become 7, or 3.5 units.
  const Vec2 pen = (glm::floor(onScreen + 0.5f) - paint.originPixel) / paint.pixelsPerUnit;
  return MakeQuad({pen.x + image.area.x * unitsPerTexel, pen.y + image.area.y * unitsPerTexel,
                   image.area.width * unitsPerTexel, image.area.height * unitsPerTexel},
                  image.uv, {});
}

Color FaceColor(const PlacedCharacter& character, const TextPaint& paint, size_t corner) {
  if (!character.style.color) return paint.color * paint.corners[corner];
  return character.style.color->WithAlpha(character.style.color->a * paint.color.a);
}

void AddFaces(const TextLayout& layout, Font& font, const TextPaint& paint, Mesh& mesh) {
  for (size_t i = 0; i < layout.characters.size(); ++i) {
    const PlacedCharacter& character = layout.characters[i];
    // Truncated characters request no glyph, yet still get a quad so that the numbering holds.
    Quad quad = i < layout.shownCharacters ? GlyphQuad(character, font, paint, 0)
                                           : MakeQuad({character.pen.x, character.pen.y, 0, 0}, {}, {});
    for (size_t corner = 0; corner < quad.size(); ++corner) {
      quad[corner].color = Color32::From(FaceColor(character, paint, corner));
    }
    mesh.AddQuad(quad);
  }
}

void AddOutlines(const TextLayout& layout, Font& font, const TextPaint& paint, Mesh& mesh) {
  const auto faceIndices = std::ssize(mesh.indices);
  for (size_t i = 0; i < layout.shownCharacters; ++i) {
    const PlacedCharacter& character = layout.characters[i];
    if (!character.glyph.drawn) continue;
    Quad quad = GlyphQuad(character, font, paint, paint.outlineWidth);
    // The outline fades with its glyph, by the alpha of the face's first corner.
    const Color32 color =
        Color32::From(paint.outlineColor * Color::White().WithAlpha(FaceColor(character, paint, 0).a));
    for (Vertex& vertex : quad) vertex.color = color;
    mesh.AddQuad(quad);
  }
  // Index order is drawing order. Only the indices move, so each character keeps its vertices.
  std::ranges::rotate(mesh.indices, mesh.indices.begin() + faceIndices);
}

}  // namespace

void BuildTextMesh(const TextLayout& layout, Font& font, const TextPaint& paint, Mesh& mesh) {
  // When the atlas starts afresh half-way, the quads made before that point at glyphs that are gone.
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    // Taken before any glyph is requested, so that a restart during this pass shows as a different
    // number. When the attempts run out, the last mesh stands.
    const int generation = font.Atlas().Generation();
    mesh.Clear();
    AddFaces(layout, font, paint, mesh);
    if (paint.outlineWidth > 0) AddOutlines(layout, font, paint, mesh);
    if (font.Atlas().Generation() == generation) return;
  }
}

}  // namespace brenix
