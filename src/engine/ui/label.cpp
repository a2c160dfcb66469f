/*
 * Lays out a label's text, turns it into a mesh, and decides when that mesh no longer suits the
 * screen. Layout is cached by text and settings, and PopulateMesh builds from it while noting the
 * font, atlas generation and sampling it used. MarkStaleOnes compares those notes with the present
 * for every enabled label and marks the outdated ones for a rebuild.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/base/if_alive.h"
#include "engine/render/window.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace brenix {
namespace {

const RegisterComponent<Label> kLabelRegistered;
const RegisterComponent<Text> kTextRegistered;

// Scales and places that differ by less than this look the same.
constexpr float kSamplingSteps = 256;

// Entries are dereferenced unchecked in MarkStaleOnes, so a label must leave the list when it is
// disabled.
struct EnabledLabels {
  std::vector<Handle<Label>> all;
};

}  // namespace

std::shared_ptr<Font> Label::GetFont() const { return IfAlive(style_.font) ? style_.font : Font::Default(); }

std::shared_ptr<Texture> Label::MainTexture() const {
  const auto font = GetFont();
  return font ? font->Atlas().GetTexture() : nullptr;
}

TextSettings Label::SettingsFor(Rect area) const {
  TextSettings settings = style_;
  settings.font = GetFont();
  settings.area = area;
  return settings;
}

TextLayout Label::LayOut(const std::string& text, const TextSettings& settings) const {
  return LayOutText(text, settings);
}

const TextLayout& Label::Layout() const {
  const TextSettings settings = SettingsFor(GetLayoutRect().GetRect());
  const std::string& text = ShownText();
  // The settings include the area and the resolved font, so a resized rectangle or a changed
  // default font also misses the cache.
  if (!known_ || known_->text != text || known_->settings != settings)
    known_ = {text, settings, LayOut(text, settings)};
  return known_->layout;
}

void Label::ForgetLayout() {
  known_.reset();
  SetAllDirty();
}

float Label::PreferredWidth() const { return PreferredTextWidth(ShownText(), SettingsFor({})); }

float Label::PreferredHeight() const { return Layout().size.y; }

// Glyphs are never drawn smaller than the canvas shows them, or a label would be blurred while it grows into view.
Label::Sampling Label::CurrentSampling() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  const Camera* camera = canvas->GetCamera();
  const Mat4& toWorld = GetTransform().LocalToWorld();
  // With a camera whose view is 10 units high on a screen of 1080 pixels, one world unit covers
  // 108 pixels. Without one, world units count as pixels.
  const float pixelsPerWorldUnit = camera ? Screen::Size().y / camera->ViewSize().y : 1;
  const float scale = std::max(glm::length(Vec3(toWorld[1])) * pixelsPerWorldUnit, canvas->ScaleFactor());
  const Vec2 origin = WorldToScreenPoint(toWorld[3], camera);
  // Rounding comes before taking the fraction, so 10.999 becomes 11 and then 0, the same as a
  // label exactly on the pixel.
  return {scale, glm::fract(glm::round(origin * kSamplingSteps) / kSamplingSteps)};
}

void Label::PopulateMesh(Mesh& mesh) {
  const auto font = GetFont();
  // The texture belongs to the font's atlas, so a new font needs its texture handed to the
  // renderer along with the new glyphs.
  if (std::exchange(meshFont_, font) != font) UpdateMaterial();
  if (!font) return;
  meshSampling_ = CurrentSampling();
  TextPaint paint = Paint();
  paint.pixelsPerUnit = meshSampling_.pixelsPerUnit;
  paint.originPixel = meshSampling_.originInPixel;
  BuildTextMesh(Layout(), *font, paint, mesh);
  // Read after building, so that a change of the atlas during the build is not taken for a later
  // one.
  meshGeneration_ = font->Atlas().Generation();
}

// A label in motion keeps its glyphs: drawing them anew for each step of a tween would flood the atlas.
bool Label::IsStale(Vec2 screenSize) {
  if (!meshFont_) return false;
  // Checked before any motion, since glyphs that have left the atlas cannot wait for the label to
  // come to rest.
  if (meshFont_->Atlas().Generation() != meshGeneration_) return true;
  const uint32_t worldVersion = GetTransform().WorldVersion();
  const int64_t frame = GetClock().FrameCount();
  if (worldVersion != seenWorldVersion_ || screenSize != seenScreenSize_) {
    seenWorldVersion_ = worldVersion;
    seenScreenSize_ = screenSize;
    movedInFrame_ = frame;
  }
  // A label that moves in frame 10 is left alone then; if it is still in frame 11 its sampling is
  // compared once, and if it moves again the wait starts over. A label at rest costs no further
  // comparison.
  if (!movedInFrame_ || movedInFrame_ == frame) return false;
  movedInFrame_.reset();
  return CurrentSampling() != meshSampling_;
}

void Label::MarkStaleOnes() {
  const Vec2 screenSize = Screen::Size();
  const auto& labels = Shared<EnabledLabels>().all;
  for (size_t i = 0; i < labels.size(); ++i) {
    // The base's, since nothing has changed that a subclass could care about.
    if (labels[i]->IsStale(screenSize)) labels[i]->Graphic::SetVerticesDirty();
  }
}

void Label::OnEnable() {
  Shared<EnabledLabels>().all.emplace_back(this);
  Graphic::OnEnable();
}

void Label::OnDisable() {
  std::erase(Shared<EnabledLabels>().all, this);
  Graphic::OnDisable();
}

void Label::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  fields("text", text_);
  fields("font", style_.font);
  fields("fontSize", style_.fontSize);
  fields("lineSpacing", style_.lineSpacing);
  fields("bold", style_.bold);
  fields("italic", style_.italic);
  fields("richText", style_.richText);
  fields("wrap", style_.wrap);
  fields("truncate", style_.truncate);
  fields("alignment", style_.alignment);
  fields("alignByGeometry", style_.alignByGeometry);
}

}  // namespace brenix
