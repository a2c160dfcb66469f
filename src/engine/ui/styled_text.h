// A label with an outline and a gradient, which can fit its text to its rectangle or its rectangle to its text.
#pragma once

#include "engine/ui/label.h"

namespace brenix {

// The colours at the corners of each glyph.
struct CornerGradient {
  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();

  void Fields(FieldList& fields);
  bool operator==(const CornerGradient&) const = default;
};

class StyledText : public Label {
 public:
  Color32 OutlineColor() const { return Color32::From(outlineColor_); }
  void SetOutlineColor(Color32 color) { SetForMesh(outlineColor_, color.ToColor()); }
  // In the text's units; 0 is no outline.
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width) { SetForMesh(outlineWidth_, width); }

  bool GradientEnabled() const { return gradientEnabled_; }
  void SetGradientEnabled(bool enabled) { SetForMesh(gradientEnabled_, enabled); }
  const CornerGradient& Gradient() const { return gradient_; }
  void SetGradient(const CornerGradient& gradient) { SetForMesh(gradient_, gradient); }

  // Keeps the rectangle as large as the text, which then does not wrap.
  bool AutoSizeContainer() const { return autoSizeContainer_; }
  void SetAutoSizeContainer(bool automatic);
  // Shrinks the font, down to the minimum size, until the text fits the rectangle.
  bool AutoSizeFont() const { return autoSizeFont_; }
  void SetAutoSizeFont(bool automatic);
  float MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size);

  void SetVerticesDirty() override;
  void Rebuild(RebuildStep step) override;
  void Fields(FieldList& fields) override;

 private:
  TextLayout LayOut(const std::string& text, const TextSettings& settings) const override;
  TextPaint Paint() const override;

  Color outlineColor_ = Color::Black();
  float outlineWidth_ = 0;
  bool gradientEnabled_ = false;
  CornerGradient gradient_;
  bool autoSizeContainer_ = false;
  bool autoSizeFont_ = false;
  float minFontSize_ = 10;
};

}  // namespace brenix
