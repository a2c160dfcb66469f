/*
 * Opens a font with FreeType for drawing and HarfBuzz for shaping, both reading the same bytes
 * held by Face. Shape turns characters into glyph ids and lengths relative to the font size. Glyph
 * takes such an id with a pixel size and style, loads the outline, thickens, slants or widens it
 * as asked, renders it and keeps the result in the atlas. A glyph that cannot be drawn is kept as
 * an empty image, so it is not tried again on each request.
 */
#include "engine/text/font.h"

#include <cmath>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/if_alive.h"
#include "engine/platform/files.h"

namespace brenix {
namespace {

// FreeType counts 64 to a pixel in outlines and 65536 to 1 in matrices.
constexpr int kOutlineUnit = 64;
constexpr FT_Fixed kMatrixUnit = 0x10000;
// A shear: x gains a fifth of y, so a point 10 pixels above the baseline moves 2 to the right and
// one on the baseline stays.
constexpr FT_Matrix kItalicSlant = {kMatrixUnit, kMatrixUnit / 5, 0, kMatrixUnit};

// A ligature would leave a character without a quad of its own.
constexpr hb_feature_t kNoLigatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// Carries the release function in the type, so the deleter needs no storage. A unique_ptr does not
// call it for null.
template <auto Release>
struct ReleaseWith {
  void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

struct DefaultFont {
  std::shared_ptr<Font> font;
};

// FreeType's conversions put a new glyph in the place of the old one.
template <class Conversion>
bool Convert(OwnedGlyph& glyph, Conversion conversion) {
  FT_Glyph converted = glyph.get();
  if (conversion(&converted) != 0) return false;
  // The conversions are told not to destroy their input, so the old glyph is still owned here and
  // reset releases it. On failure the glyph is left as it was.
  if (converted != glyph.get()) glyph.reset(converted);
  return true;
}

Bitmap WhiteWithCoverage(const FT_Bitmap& coverage) {
  Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.height; ++y) {
    // FreeType's first row is the top one and a Bitmap's is the lowest, so in a height of 3, y = 0
    // reads row 2. Rows are pitch bytes apart, which can be more than the width.
    const unsigned char* row = coverage.buffer + static_cast<ptrdiff_t>(bitmap.height - 1 - y) * coverage.pitch;
    for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y) = {255, 255, 255, row[x]};
  }
  return bitmap;
}

}  // namespace

// Each font has a FreeType library to itself, so that fonts can be opened on any thread.
struct Font::Face {
  OwnedGlyph LoadOutline(const GlyphKey& key) const;
  bool Widen(OwnedGlyph& glyph, int radius) const;
  float PerEm(float fontUnits) const { return fontUnits / outlines->units_per_EM; }

  // Members are destroyed in reverse order: the shaper and the face before the library, and the
  // bytes last. Keep this order, since the face belongs to the library and both readers use the
  // bytes in place.
  std::string file;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

OwnedGlyph Font::Face::LoadOutline(const GlyphKey& key) const {
  // A width of 0 means the same as the height. Embedded bitmaps are refused because the steps
  // below work on an outline.
  if (FT_Set_Pixel_Sizes(outlines.get(), 0, key.pixelSize) != 0 ||
      FT_Load_Glyph(outlines.get(), key.id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    return nullptr;
  }
  FT_Outline& outline = outlines->glyph->outline;
  // At 100 pixels this is 0.035 * 100 * 64 = 224 units, or 3.5 pixels.
  if (key.bold) FT_Outline_Embolden(&outline, std::lround(kBoldThickening * key.pixelSize * kOutlineUnit));
  if (key.italic) FT_Outline_Transform(&outline, &kItalicSlant);
  FT_Glyph glyph = nullptr;
  return OwnedGlyph(FT_Get_Glyph(outlines->glyph, &glyph) == 0 ? glyph : nullptr);
}

bool Font::Face::Widen(OwnedGlyph& glyph, int radius) const {
  FT_Stroker made = nullptr;
  if (FT_Stroker_New(library.get(), &made) != 0) return false;
  const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
  FT_Stroker_Set(made, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outside border, which when filled is the whole shape widened by the radius, not a
  // hollow ring.
  return Convert(glyph, [made](FT_Glyph* place) { return FT_Glyph_StrokeBorder(place, made, false, false); });
}

Font::Font(std::string file) : face_(std::make_unique<Face>(std::move(file))) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) Fail("cannot start the font library");
  face_->library.reset(library);

  const std::string& bytes = face_->file;
  FT_Face outlines = nullptr;
  // The result code can be ignored, since a failure leaves the pointer null for the check below.
  // Index 0 picks the first face of a collection.
  FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &outlines);
  face_->outlines.reset(outlines);
  if (!outlines || !FT_IS_SCALABLE(outlines) || !FT_IS_SFNT(outlines)) Fail("not a TrueType or OpenType font");

  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these two
  // owners may let go at the end.
  const Owned<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  // A new HarfBuzz font is scaled to the units of its em, which is why PerEm suits its lengths as
  // well as FreeType's.
  face_->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
  auto& font = Shared<DefaultFont>().font;
  if (!IfAlive(font)) {
    auto file = ReadFile(PackageFolder() + "/" + kPackageFile);
    if (!file) file = ReadFile(kSystemFile);
    font = file ? std::make_shared<Font>(std::move(*file)) : nullptr;
  }
  return font;
}

float Font::Ascent() const { return face_->PerEm(face_->outlines->ascender); }

// FreeType gives the descender as negative below the baseline, hence the sign.
float Font::Descent() const { return -face_->PerEm(face_->outlines->descender); }

Vec2 Font::VerticalReach(uint32_t glyph) const {
  hb_glyph_extents_t extents{};
  hb_font_get_glyph_extents(face_->shaper.get(), glyph, &extents);
  // The height is negative, as it runs down from the bearing: 700 and -900 in an em of 1000 give
  // (-0.2, 0.7). Without extents both stay 0.
  return {face_->PerEm(extents.y_bearing + extents.height), face_->PerEm(extents.y_bearing)};
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> owner(hb_buffer_create());
  hb_buffer_t* buffer = owner.get();
  const int length = static_cast<int>(run.size());
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
  // Keeps characters in clusters of their own where shaping allows, so that a cluster is the index
  // of a character in the run.
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  // Set before the guess, which fills in only what is still unset.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face_->shaper.get(), buffer, kNoLigatures, std::size(kNoLigatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph> glyphs(run.size());
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph& glyph = glyphs[infos[i].cluster];
    // Several glyphs of one character add up their advances, but only the first gives the id and
    // offset. A character that no glyph names keeps an advance of 0 and is not drawn.
    glyph.advance += face_->PerEm(positions[i].x_advance);
    if (std::exchange(glyph.drawn, true)) continue;
    glyph.id = infos[i].codepoint;
    glyph.offset = {face_->PerEm(positions[i].x_offset), face_->PerEm(positions[i].y_offset)};
  }
  return glyphs;
}

GlyphImage Font::Glyph(const GlyphKey& key) {
  if (const GlyphImage* known = atlas_.Find(key)) return *known;

  const auto render = [](FT_Glyph* place) { return FT_Glyph_To_Bitmap(place, FT_RENDER_MODE_NORMAL, nullptr, false); };
  // Six steps give 6 * 64 / 4 = 96 units, or 1.5 pixels.
  const int radius = key.outlineSteps * kOutlineUnit / GlyphKey::kStepsPerPixel;
  OwnedGlyph glyph = face_->LoadOutline(key);
  // Widening needs an outline, so it must come before rendering.
  if (!glyph || (radius > 0 && !face_->Widen(glyph, radius)) || !Convert(glyph, render)) return atlas_.Add(key, {}, {});

  const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  const Bitmap bitmap = WhiteWithCoverage(rendered.bitmap);
  // FreeType's top is measured up from the baseline to the upper edge; a top of 12 and a height of
  // 15 put the lower edge at -3.
  return atlas_.Add(key, bitmap, Vec2(rendered.left, rendered.top - bitmap.height));
}

}  // namespace brenix
