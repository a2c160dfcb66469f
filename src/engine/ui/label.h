// What Text and StyledText share: a graphic that lays a text out in its rectangle. In its mesh, character c owns the
// vertices 4c to 4c + 3.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace brenix {

class Label : public Graphic, public LayoutSource {
 public:
  // Marks the labels whose glyphs have left the atlas, and those that have come to rest at a new size or between
  // pixels.
  static void MarkStaleOnes();

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { SetForAll(text_, text); }

  // The default font when it has none of its own.
  std::shared_ptr<Font> GetFont() const;
  void SetFont(std::shared_ptr<Font> font) { SetForAll(style_.font, font); }
  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size) { SetForAll(style_.fontSize, size); }
  float LineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing) { SetForAll(style_.lineSpacing, spacing); }
  bool Bold() const { return style_.bold; }
  void SetBold(bool bold) { SetForAll(style_.bold, bold); }
  bool Italic() const { return style_.italic; }
  void SetItalic(bool italic) { SetForAll(style_.italic, italic); }
  bool RichText() const { return style_.richText; }
  void SetRichText(bool rich) { SetForAll(style_.richText, rich); }
  bool Wrap() const { return style_.wrap; }
  void SetWrap(bool wrap) { SetForAll(style_.wrap, wrap); }
  bool Truncate() const { return style_.truncate; }
  void SetTruncate(bool truncate) { SetForMesh(style_.truncate, truncate); }
  Alignment GetAlignment() const { return style_.alignment; }
  void SetAlignment(Alignment alignment) { SetForMesh(style_.alignment, alignment); }
  bool AlignByGeometry() const { return style_.alignByGeometry; }
  void SetAlignByGeometry(bool align) { SetForMesh(style_.alignByGeometry, align); }

  // The label's settings for any area, to measure other texts with.
  TextSettings SettingsFor(Rect area) const;
  // Always that of the present text and rectangle. Good until either changes.
  const TextLayout& Layout() const;
  // The width without wrapping, and the height at the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
  std::shared_ptr<Texture> MainTexture() const override;
  void Fields(FieldList& fields) override;

 protected:
  Label() = default;

  void OnEnable() override;
  void OnDisable() override;
  void PopulateMesh(Mesh& mesh) override;

  // What is laid out, for a label that rewrites its text.
  virtual const std::string& ShownText() const { return text_; }
  virtual TextLayout LayOut(const std::string& text, const TextSettings& settings) const;
  virtual TextPaint Paint() const { return {.color = GetColor()}; }
  // For when LayOut would answer differently to the same question.
  void ForgetLayout();

 private:
  struct KnownLayout {
    std::string text;
    TextSettings settings;
    TextLayout layout;
  };

  // How the label lies on the screen's pixels.
  struct Sampling {
    float pixelsPerUnit = 1;
    Vec2 originInPixel{0};
    bool operator==(const Sampling&) const = default;
  };

  Sampling CurrentSampling() const;
  bool IsStale(Vec2 screenSize);

  std::string text_;
  TextSettings style_;
  mutable std::optional<KnownLayout> known_;

  std::shared_ptr<Font> meshFont_;
  int meshGeneration_ = 0;
  Sampling meshSampling_;
  uint32_t seenWorldVersion_ = 0;
  Vec2 seenScreenSize_{0};
  std::optional<int64_t> movedInFrame_;
};

}  // namespace brenix
