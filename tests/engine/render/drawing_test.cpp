/*
 * Covers drawing from bitmaps and shader text up to finished frames. The pixel tests put boxes or
 * images on a canvas, render with Look and read colours with At, which counts from the centre with
 * y upwards. Failures met while drawing a frame are logged and drawing goes on, whereas direct
 * calls such as DecodeBitmap, ParseShader and CopyTexture throw.
 */
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/shader.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/render/pixel_test.h"

namespace brenix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::shared_ptr<Material> MaterialOf(std::string_view shader) {
  return std::make_shared<Material>(std::make_shared<Shader>(shader));
}

TEST(Bitmaps, SurviveAPngAndShrinkByAveraging) {
  Bitmap bitmap(3, 2, {200, 0, 0, 255});
  bitmap.At(0, 0) = {0, 100, 0, 55};
  EXPECT_EQ(DecodeBitmap(EncodePng(bitmap)).pixels, bitmap.pixels);
  EXPECT_EQ(DecodeBitmap(EncodePng(bitmap, PngChannels::Rgb)).At(0, 0), (Color32{0, 100, 0, 255}));
  // The 2 by 2 block averages to red 600 / 4 = 150, green 100 / 4 = 25 and alpha 820 / 4 = 205.
  // The odd third column is left out.
  EXPECT_THAT(Shrink(bitmap, 2).pixels, testing::ElementsAre(Color32{150, 25, 0, 205}));
}

TEST(Bitmaps, HaveAFilesTopRowLastAndRefuseOtherBytes) {
  const Bitmap bitmap = DecodeBitmap(R"(<svg width="4" height="4"><rect width="4" height="2" fill="#f00"/></svg>)");
  // The rectangle fills the upper half of the picture, and row 0 is the bottom one, so row 3 is
  // red and row 0 transparent.
  EXPECT_EQ(bitmap.At(1, 3), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(bitmap.At(1, 0).a, 0);
  for (const std::string& bad : {std::string(), std::string("text"), EncodePng(bitmap).substr(0, 40)}) {
    EXPECT_THROW(DecodeBitmap(bad), std::exception);
  }
}

TEST(ShaderFiles, NameTheLineThatIsWrong) {
  for (const char* bad : {"@blend softly", "@default _A", "@default _A 1 x", "@default _A 1 2 3 4 5", "@nam x"}) {
    EXPECT_THAT([&] { ParseShader(fmt::format("@name A\n{}\n", bad)); },
                ThrowsMessage<std::exception>(HasSubstr("line 2")))
        << bad;
  }
  EXPECT_THROW(ParseShader("vec4 Shade() { return tint; }"), std::exception);
}

using Cameras = CanvasTest;

TEST_F(Cameras, ConvertBetweenScreenAndWorldAtAnySize) {
  Shared<Window>().Resize(320, 568);
  Camera& camera = Camera::Main();
  camera.GetTransform().SetLocalPosition({10, 0, -1000});
  // 1136 units fill 568 pixels. 100 units to the right of the camera are 50 pixels, so x is 160 +
  // 50 = 210, and y is 284 - 284 = 0. The third number is the distance from the camera.
  EXPECT_EQ(camera.WorldToScreenPoint({110, -568, 0}), Vec3(210, 0, 1000));
  EXPECT_EQ(camera.ScreenToWorldPoint({210, 0, 1000}), Vec3(110, -568, 0));
}

TEST_F(Cameras, CannotCaptureWithoutAWindow) { EXPECT_THROW(CaptureScreen(), std::exception); }

using Drawing = PixelTest;

TEST_F(Drawing, GoesOnAfterATextureThatCannotBeMade) {
  RawImage& image = Add<RawImage>(canvas);
  image.SetTexture(std::make_shared<RenderTexture>(100'000, 1));
  RunFrame();
  ExpectError("cannot be 100000 by 1 pixels");
  image.SetTexture(TextureOf(1, {kRed}));
  Look();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

TEST_F(Drawing, FindsAShaderOnlyWhileItIsLoaded) {
  const auto shader = std::make_shared<Shader>("@name Mine");
  EXPECT_EQ(Shader::Find("Mine"), nullptr);
  Shader::Publish(shader);
  EXPECT_EQ(Shader::Find("Mine"), shader);
  // Destruction withdraws the name even though a shared pointer still holds the shader.
  shader->DestroyNow();
  EXPECT_EQ(Shader::Find("Mine"), nullptr);
}

TEST_F(Drawing, FeedsAShaderFromItsMaterialAndItsDefaults) {
  const auto material = MaterialOf(R"(@name Mix
      @default _Green 1
      uniform float _Green;
      uniform vec4 _Color;
      uniform sampler2D _Second;
      vec4 Shade() { return vec4(_Color.r, _Green, texture(_Second, uv).b, 1.0); })");
  material->SetTexture("_Second", TextureOf(1, {Color{0, 0, 0.5f}}));
  AddBox(canvas, Color::White()).SetMaterial(material);
  Look();
  // _Color is unset and reads as zero, _Green comes from @default, and blue from the texture.
  // Values set on the material later win over the default.
  EXPECT_THAT(At(0, 0), LooksLike(Color{0, 1, 0.5f}));

  material->SetColor("_Color", kRed);
  material->SetFloat("_Green", 0);
  Look();
  EXPECT_THAT(At(0, 0), LooksLike(Color{1, 0, 0.5f}));
}

TEST_F(Drawing, LogsABrokenShaderOnceAndUsesTheDefault) {
  AddBox(canvas, kGreen).SetMaterial(MaterialOf("@name Broken\n\nvec4 Shade() { return nonsense; }"));
  Look();
  Look();
  EXPECT_THAT(At(0, 0), LooksLike(kGreen));
  EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("Broken"), HasSubstr(":3("), HasSubstr("nonsense")));
}

TEST_F(Drawing, ShowsChangedPixelsAndThenWhiteForADestroyedTexture) {
  const auto texture = TextureOf(1, {kRed, kRed});
  Add<RawImage>(canvas).SetTexture(texture);
  Look();
  // Row 1 is the upper of the two, so blue appears above the centre and red stays below.
  texture->Paste(Bitmap(1, 1, Color32::From(kBlue)), 0, 1);
  Look();
  EXPECT_THAT(At(0, 25), LooksLike(kBlue));
  EXPECT_THAT(At(0, -25), LooksLike(kRed));

  texture->DestroyNow();
  Look();
  EXPECT_THAT(At(0, 25), LooksLike(Color::White()));
}

TEST_F(Drawing, RendersACameraIntoATextureAndCopiesThroughAPass) {
  AddBox(canvas, kRed, {0, 284}, {640, 568});
  RunFrame();
  const auto capture = std::make_shared<RenderTexture>(16, 28);
  Camera::Main().SetTargetTexture(capture);
  Camera::Main().Render();

  // Source stands before the first @pass and serves both passes. Pass 1 swaps red and green, so
  // the red upper half comes out green. Passes count from 0, which makes 2 out of range.
  const auto material = MaterialOf(R"(@name TwoPasses
      vec4 Source() { return texture(mainTexture, uv); }
      @pass
      vec4 Shade() { return Source(); }
      @pass
      vec4 Shade() { return Source().grba; })");
  RenderTexture copy(4, 4);
  CopyTexture(*capture, &copy, material.get(), 1);
  EXPECT_THAT(ReadPixels(copy).At(0, 3).ToColor(), LooksLike(kGreen));
  EXPECT_THAT(ReadPixels(copy).At(0, 0).ToColor(), LooksLike(Color::Black()));
  CopyTexture(*capture, &copy);
  EXPECT_THAT(ReadPixels(copy).At(0, 3).ToColor(), LooksLike(kRed));
  EXPECT_THROW(CopyTexture(*capture, &copy, material.get(), 2), std::exception);
}

TEST_F(Drawing, LeavesOutWhatIsFarAwayOrOnAnUnseenLayer) {
  // This box is on a visible layer but far away; the other one is on layer 5, the one bit cleared
  // in the mask.
  AddBox(canvas, kRed).GetTransform().SetPosition({0, 0, -90000});
  Canvas& other = AddRoot();
  other.Owner().layer = 5;
  AddBox(other, kGreen);
  Camera::Main().cullingMask = ~(1 << 5);
  Look();
  EXPECT_THAT(At(0, 0), LooksLike(Color::Black()));
}

TEST_F(Drawing, JoinsNeighboursThatShareATextureAndAMaterial) {
  const auto sprite = std::make_shared<Sprite>(TextureOf(1, {kRed}));
  // Boxes 10 to 19 carry the sprite, which makes three runs: plain, sprite, plain. The outer runs
  // match but are not neighbours, so they stay separate and 3 calls remain.
  for (int i = 0; i < 30; ++i) AddBox(canvas, kRed).SetSprite(i / 10 == 1 ? sprite : nullptr);
  RunFrame();
  EXPECT_EQ(Shared<Window>().GetPainter().DrawCalls(), 3);
}

TEST(Textures, OutliveTheirWindowAndAreDrawnAgainInTheNext) {
  const auto texture = TextureOf(1, {kBlue});
  // The texture outlives both applications, so whatever the first window's graphics context held
  // for it must be made again in the second. copy is declared after application and is thus
  // destroyed before it.
  for (int run = 0; run < 2; ++run) {
    const Application application({.width = 8, .height = 8});
    Shared<Window>().Open();
    RenderTexture copy(1, 1);
    CopyTexture(*texture, &copy);
    EXPECT_THAT(ReadPixels(copy).At(0, 0).ToColor(), LooksLike(kBlue));
  }
}

}  // namespace
}  // namespace brenix
