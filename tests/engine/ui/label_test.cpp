/*
 * Measures labels through their layout, through the mesh and atlas they draw from, and through
 * finished pixels. The Labels tests cover preferred sizes, sharpness under scaling and the two
 * ways of fitting; LabelPixels centres one large square glyph, whose flat area and straight edges
 * make colours easy to sample.
 */
#include "engine/ui/styled_text.h"
#include "engine/ui/text.h"
#include "tests/engine/render/pixel_test.h"

namespace brenix {
namespace {

// The height of a label's first glyph in the atlas.
float GlyphTexels(const Label& label) {
  // Vertices 0 and 3 are an upper and a lower corner of the first glyph. Their uv distance is a
  // fraction of the atlas, so the texture's height turns it into texels. The label needs a built
  // mesh with at least one glyph.
  const auto& vertices = label.GetCanvasRenderer().GetMesh().vertices;
  return (vertices[0].uv.y - vertices[3].uv.y) * label.MainTexture()->Height();
}

using Labels = CanvasTest;

TEST_F(Labels, AnswerPreferredSizesBeforeAnyFrame) {
  Text& text = Add<Text>(canvas, {0, 0}, {50, 10});
  text.SetFontSize(20);
  text.SetText("英雄");
  const float oneLine = text.PreferredHeight();
  text.SetText("英雄出征");
  // Each character is 20 wide, so four want 80 however narrow the box is. The height does depend
  // on the box: at 50 wide two characters fit on a line, which makes two lines.
  EXPECT_FLOAT_EQ(PreferredSize(text.GetLayoutRect(), 0), 80);
  EXPECT_FLOAT_EQ(PreferredSize(text.GetLayoutRect(), 1), 2 * oneLine);
}

TEST_F(Labels, AreDrawnAnewAtTheSizeAtWhichTheyComeToRest) {
  Text& text = Add<Text>(canvas);
  text.SetText("H");
  RunFrames(2);
  const float plain = GlyphTexels(text);

  // While the scale changes from frame to frame, the old glyph is stretched; only a frame without
  // a change draws it anew, so an animation does not fill the atlas with sizes.
  for (const float scale : {1.3f, 1.6f, 2.0f}) {
    text.GetTransform().SetLocalScale(Vec3(scale));
    RunFrame();
    EXPECT_EQ(GlyphTexels(text), plain);
  }
  RunFrame();
  EXPECT_NEAR(GlyphTexels(text), 2 * plain, 3);

  // Twice the reference size on screen multiplies with the scale of 2.
  Shared<Window>().Resize(1280, 2272);
  RunFrames(2);
  EXPECT_NEAR(GlyphTexels(text), 4 * plain, 6);
}

TEST_F(Labels, FitTheRectangleToTheTextOrTheTextToTheRectangle) {
  StyledText& text = Add<StyledText>(canvas, {0, 0}, {60, 24});
  text.SetFontSize(30);
  text.SetText("英雄出征");
  text.SetAutoSizeFont(true);
  EXPECT_EQ(text.Layout().lines.size(), 1u);
  // Sizes from 14 to 15 make the four characters 56 to 60 wide, and the range admits both.
  EXPECT_NEAR(text.Layout().size.x, 58, 2.1);

  // The container now follows the text at its set size: 4 * 30 = 120, then 2 * 30 = 60.
  text.SetAutoSizeContainer(true);
  RunFrame();
  EXPECT_NEAR(text.GetLayoutRect().Size().x, 120, 0.01);
  text.SetText("英雄");
  RunFrame();
  EXPECT_NEAR(text.GetLayoutRect().Size().x, 60, 0.01);
}

class LabelPixels : public PixelTest {
 protected:
  // A filled square some 70 pixels a side, in the middle of the screen.
  LabelPixels() {
    square.SetText("■");
    square.SetFontSize(100);
    square.SetAlignment(Alignment::MiddleCenter);
    square.SetAlignByGeometry(true);
  }

  StyledText& square = Add<StyledText>(canvas, {0, 0}, {200, 200});
};

TEST_F(LabelPixels, HaveAGradientInsideTheirOutline) {
  square.SetGradientEnabled(true);
  square.SetGradient({.topLeft = kRed, .topRight = kRed, .bottomLeft = kBlue, .bottomRight = kBlue});
  square.SetOutlineColor(Color32::From(kGreen));
  square.SetOutlineWidth(8);
  Look();
  const auto& corners = square.GetCanvasRenderer().GetMesh().vertices;
  const int top = RoundToInt(corners[0].position.y), bottom = RoundToInt(corners[3].position.y);
  // Four pixels inside an edge of some 70, the gradient is still almost pure. Outside, green must
  // cover 4 pixels away and be gone at 12, since the outline is 8 wide.
  EXPECT_GT(At(0, top - 4).r, 0.85f);
  EXPECT_GT(At(0, bottom + 4).b, 0.85f);
  EXPECT_THAT(At(0, top + 4), LooksLike(kGreen));
  EXPECT_THAT(At(0, top + 12), LooksLike(Color::Black()));
}

TEST_F(LabelPixels, StayWholeInTheFrameInWhichAnotherLabelFillsTheAtlas) {
  Look();
  const int generation = square.GetFont()->Atlas().Generation();
  // Far off the screen, so that it affects the picture only through the atlas it shares.
  Text& flood = Add<Text>(canvas, {5000, 0});
  flood.SetFontSize(200);
  flood.SetText("天地玄黄宇宙洪荒日月盈昃");
  const Bitmap before = screen;
  Look();
  // A new generation proves that the atlas was refilled; without it the comparison below would
  // show nothing.
  ASSERT_GT(square.GetFont()->Atlas().Generation(), generation);
  EXPECT_EQ(At(0, 0), Color::White());
  EXPECT_TRUE(screen.pixels == before.pixels);
}

}  // namespace
}  // namespace brenix
