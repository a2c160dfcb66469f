/*
 * Extends the label with two opposite ways of fitting. When the container follows the text, each
 * dirtying of the vertices also registers a layout step, which copies the text's size to the
 * rectangle. When the font follows the rectangle, the text is laid out again at smaller sizes
 * until it fits. The container setting wins if both are on.
 */
#include "engine/ui/styled_text.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<StyledText> kRegistered;

constexpr float kShrinkStep = 0.95f;

}  // namespace

void CornerGradient::Fields(FieldList& fields) {
  fields("topLeft", topLeft);
  fields("topRight", topRight);
  fields("bottomLeft", bottomLeft);
  fields("bottomRight", bottomRight);
}

void StyledText::SetAutoSizeContainer(bool automatic) {
  // The exchange returns the old value, so the layout is dropped only on a real change.
  if (std::exchange(autoSizeContainer_, automatic) != automatic) ForgetLayout();
}

void StyledText::SetAutoSizeFont(bool automatic) {
  if (std::exchange(autoSizeFont_, automatic) != automatic) ForgetLayout();
}

void StyledText::SetMinFontSize(float size) {
  if (std::exchange(minFontSize_, size) != size) ForgetLayout();
}

void StyledText::SetVerticesDirty() {
  Label::SetVerticesDirty();
  if (autoSizeContainer_ && IsActiveAndEnabled()) Shared<CanvasUpdates>().Register(*this, RebuildStep::Layout);
}

void StyledText::Rebuild(RebuildStep step) {
  if (step == RebuildStep::Graphics) return Label::Rebuild(step);
  if (!autoSizeContainer_) return;
  const Vec2 size = Layout().size;
  LayoutRect& rect = GetLayoutRect();
  for (const int axis : {0, 1}) {
    // Leaving a matching size alone spares the rectangle a needless change.
    if (!Approximately(rect.Size()[axis], size[axis])) rect.SetSize(axis, size[axis]);
  }
}

TextLayout StyledText::LayOut(const std::string& text, const TextSettings& settings) const {
  TextSettings tried = settings;
  if (autoSizeContainer_) tried.wrap = false;
  // Without font fitting the smallest size is the given one, so the loop below ends after one
  // layout.
  const float smallest = autoSizeFont_ && !autoSizeContainer_ ? std::max(minFontSize_, 1.0f) : settings.fontSize;
  // Rounding down gives whole sizes on the way: 20 becomes 19, then 18, then 17, but never less
  // than the smallest.
  for (;; tried.fontSize = std::max(smallest, std::floor(tried.fontSize * kShrinkStep))) {
    TextLayout layout = LayOutText(text, tried);
    const bool fits = layout.size.x <= settings.area.width && layout.size.y <= settings.area.height;
    // The negated comparison also ends the loop for a size that is not a number, and infinity
    // needs its own test since shrinking leaves it infinite.
    if (fits || !(tried.fontSize > smallest) || std::isinf(tried.fontSize)) return layout;
  }
}

TextPaint StyledText::Paint() const {
  TextPaint paint{.color = GetColor(), .outlineColor = outlineColor_, .outlineWidth = outlineWidth_};
  if (gradientEnabled_) {
    // The corners run around the glyph, so bottom right comes before bottom left, unlike in the
    // struct.
    paint.corners = {gradient_.topLeft, gradient_.topRight, gradient_.bottomRight, gradient_.bottomLeft};
  }
  return paint;
}

void StyledText::Fields(FieldList& fields) {
  Label::Fields(fields);
  fields("outlineColor", outlineColor_);
  fields("outlineWidth", outlineWidth_);
  fields("gradientEnabled", gradientEnabled_);
  fields("gradient", gradient_);
  fields("autoSizeContainer", autoSizeContainer_);
  fields("autoSizeFont", autoSizeFont_);
  fields("minFontSize", minFontSize_);
}

}  // namespace brenix
