/*
 * Checks canvases on two levels: the Canvases tests ask for geometry, depths, pointer hits and
 * rebuild counts, while the CanvasPixels tests draw a frame with Look and read colours with At,
 * whose coordinates count from the middle of the screen. Boxes are 100 units wide unless a size is
 * given, and one unit is one pixel until the window is resized.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "tests/engine/render/pixel_test.h"

namespace brenix {
namespace {

using Canvases = CanvasTest;

TEST_F(Canvases, ExpandToTheScreenAndNeverFallBelowTheReferenceSize) {
  // The smaller of the two screen-to-reference ratios sets the scale. For 320x800 these are 0.5
  // and about 0.7, so the size is 320 / 0.5 by 800 / 0.5; for 2000x2272 the height decides, with
  // 2.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{640, 1136}, {640, 1136}}, {{320, 800}, {640, 1600}}, {{2000, 2272}, {1000, 1136}}};
  for (const auto& [screen, size] : cases) {
    Shared<Window>().Resize(screen.x, screen.y);
    RunFrame();
    EXPECT_EQ(canvas.GetLayoutRect().Size(), size);
    // Corner 2 is the upper right one, so it must land on the screen's full width and height.
    const Vec2 corner = WorldToScreenPoint(canvas.GetLayoutRect().WorldCorners()[2], canvas.GetCamera());
    EXPECT_LT(glm::distance(corner, Vec2(screen)), 0.01f);
  }
}

TEST_F(Canvases, ConvertScreenPointsIntoTurnedAndScaledRectangles) {
  LayoutRect& rect = Add<LayoutRect>(canvas, {100, 0}, {100, 20});
  rect.SetLocalEulerAngles({0, 0, 90});
  rect.SetLocalScale(Vec3(2));
  const Camera* camera = canvas.GetCamera();
  // The point is 80 above the rectangle's centre at (420, 568). Turned back by 90 degrees and
  // halved, that is (40, 0), within the half size of 50 by 10. The point 80 to the right becomes
  // (0, -40) and misses, though it would hit an unturned rectangle.
  const Vec2 point(420, 568 + 80);
  EXPECT_LT(glm::distance(*ScreenPointToLocal(rect, point, camera), {40, 0}), 0.01f);
  EXPECT_TRUE(ContainsScreenPoint(rect, point, camera));
  EXPECT_FALSE(ContainsScreenPoint(rect, {500, 568}, camera));

  // A zero scale cannot be inverted, so the test must answer no rather than divide by it.
  rect.SetLocalScale(Vec3(0));
  EXPECT_FALSE(ContainsScreenPoint(rect, point, camera));
  rect.SetPosition({0, 0, -90000});
  EXPECT_FALSE(ScreenPointToWorld(rect, point, camera));
}

TEST_F(Canvases, ListTheirOwnGraphicsWithDepthsThatRunThroughNestedOnes) {
  Image& back = AddBox(canvas, kRed);
  Canvas& nested = Add<Canvas>(canvas);
  Image& middle = AddBox(nested, kRed);
  Image& front = AddBox(canvas, kRed);
  EXPECT_THAT(canvas.Graphics(), testing::ElementsAre(&back, &front));
  EXPECT_THAT(nested.Graphics(), testing::ElementsAre(&middle));
  EXPECT_THAT((std::array{back.Depth(), middle.Depth(), front.Depth()}), testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(nested.DrawRank(), canvas.DrawRank());

  // Graphics of a disabled canvas get depth -1 and do not pass to the canvas around it.
  nested.SetEnabled(false);
  back.Owner().DestroyNow();
  EXPECT_EQ(middle.Depth(), -1);
  EXPECT_THAT(canvas.Graphics(), testing::ElementsAre(&front));
}

TEST_F(Canvases, KeepThePointerFromWhatMasksAndGroupsShutOff) {
  ClipMask& mask = Add<ClipMask>(canvas);
  Image& image = AddBox(mask, kRed, {0, 0}, {400, 400});
  // The image reaches 200 to each side, but the mask only 50, so 40 is inside and 60 is cut off.
  const auto reached = [&](float x) { return image.Raycast({320 + x, 568}, canvas.GetCamera()); };
  EXPECT_TRUE(reached(40));
  EXPECT_FALSE(reached(60));

  canvas.Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_FALSE(reached(40));
  // The image's own group cuts the chain to the canvas's group, and it blocks raycasts by default.
  image.Owner().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
  EXPECT_TRUE(reached(40));
}

TEST_F(Canvases, RebuildOnlyWhatChanged) {
  Image& image = AddBox(canvas, kRed);
  Text& text = Add<Text>(canvas);
  text.SetText("still");
  // Lets the first builds finish, so that the count taken next is a stable base.
  RunFrames(3);
  const auto& updates = Shared<CanvasUpdates>();
  const int64_t before = updates.GraphicRebuilds();

  // Moving a graphic, or setting the value it already has, must cost no rebuild.
  image.GetLayoutRect().SetAnchoredPosition({30, 30});
  image.SetColor(kRed);
  text.SetText("still");
  RunFrames(3);
  EXPECT_EQ(updates.GraphicRebuilds(), before);

  // Two changes to one image before a frame are gathered into one rebuild.
  image.SetColor(kBlue);
  image.GetLayoutRect().SetSizeDelta({10, 10});
  RunFrames(3);
  EXPECT_EQ(updates.GraphicRebuilds(), before + 1);
  EXPECT_EQ(updates.LayoutRebuilds(), 0);
}

using CanvasPixels = PixelTest;

TEST_F(CanvasPixels, GoByLayerThenOrderThenHierarchy) {
  Canvas& hint = AddRoot(SortingLayer::HintLayer, -5);
  Canvas& raised = AddRoot(SortingLayer::UILayer, 1);
  Canvas& later = AddRoot();
  // Each box is larger than the one meant to lie in front of it, so every canvas shows in a ring
  // of its own. The hint canvas wins with order -5 against 1, because the layer is compared before
  // the order.
  AddBox(hint, Color::White(), {0, 0}, {20, 20});
  AddBox(raised, kBlue, {0, 0}, {40, 40});
  AddBox(later, kGreen, {0, 0}, {60, 60});
  AddBox(canvas, kRed, {0, 0}, {80, 80});
  Look();
  EXPECT_THAT((std::array{At(5, 0), At(15, 0), At(25, 0), At(35, 0)}),
              testing::ElementsAre(Color::White(), kBlue, kGreen, kRed));

  later.GetTransform().SetAsFirstSibling();
  raised.SetSortingLayerName("WarnLayer");
  Look();
  EXPECT_EQ(At(5, 0), kBlue);
  EXPECT_EQ(At(25, 0), kRed);
}

TEST_F(CanvasPixels, DrawANestedCanvasInPlaceUnlessItOverridesTheSorting) {
  Canvas& nested = Add<Canvas>(canvas);
  nested.SetSortingLayer(SortingLayer::WarnLayer);
  AddBox(nested, kRed);
  // Added after the nested canvas at the same place, so green covers red as long as the hierarchy
  // decides.
  AddBox(canvas, kGreen);
  for (const bool overrides : {false, true, false}) {
    nested.SetOverrideSorting(overrides);
    Look();
    EXPECT_EQ(At(0, 0), overrides ? kRed : kGreen);
  }
}

TEST_F(CanvasPixels, MultiplyTheAlphasOfGroupsColourAndRenderer) {
  canvas.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  CanvasGroup& inner = Add<CanvasGroup>(canvas);
  inner.SetAlpha(0.8f);
  AddBox(inner, kRed.WithAlpha(0.5f)).GetCanvasRenderer().SetAlpha(0.5f);
  Look();
  // 0.5 * 0.8 * 0.5 * 0.5 = 0.1 over black. Without the outer group's 0.5 it is 0.2.
  EXPECT_THAT(At(0, 0), LooksLike(kRed * 0.1f));
  inner.SetIgnoreParentGroups(true);
  Look();
  EXPECT_THAT(At(0, 0), LooksLike(kRed * 0.2f));
}

TEST_F(CanvasPixels, ClipToEveryMaskAroundAtAnyScale) {
  Shared<Window>().Resize(320, 568);
  // The outer mask spans -50 to 50 and the inner one 10 to 110, so they share 10 to 50. At half
  // scale that is pixels 5 to 24 across and -25 to 24 upwards.
  ClipMask& inner = Add<ClipMask>(Add<ClipMask>(canvas), {60, 0});
  AddBox(inner, kRed, {0, 0}, {600, 600});
  AddBox(canvas, kGreen, {-200, 0});
  Look();
  EXPECT_THAT((std::array{At(4, 0), At(5, 0), At(24, 24), At(25, 0), At(10, 25), At(-100, 0)}),
              testing::ElementsAre(Color::Black(), kRed, kRed, Color::Black(), Color::Black(), kGreen));
}

TEST_F(CanvasPixels, PutAnOverlayInScreenPixelsOverEverything) {
  AddBox(AddRoot(SortingLayer::WarnLayer), kRed);
  canvas.SetRenderMode(RenderMode::Overlay);
  Image& box = AddBox(canvas, kGreen, {40, 0});
  Look();
  // In overlay mode world units are screen pixels from the lower left corner: 320 + 40 and 568.
  EXPECT_EQ(box.GetTransform().Position(), Vec3(360, 568, 0));
  EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(CanvasPixels, StretchOnlyTheMiddleOfASlicedSprite) {
  // The rectangle leaves out the blue texel, so red, green and red remain. Drawn simply, each
  // takes a third of the width; sliced, the borders keep one pixel each and green fills the other
  // 98.
  const auto sprite = std::make_shared<Sprite>(TextureOf(4, {kBlue, kRed, kGreen, kRed}), Rect{1, 0, 3, 1});
  sprite->border = {1, 0, 1, 0};
  Image& image = AddBox(canvas, Color::White());
  image.SetSprite(sprite);
  Look();
  EXPECT_EQ(At(-40, 0), kRed);

  image.SetType(ImageType::Sliced);
  Look();
  EXPECT_THAT((std::array{At(-50, 0), At(-49, 0), At(48, 0), At(49, 0)}),
              testing::ElementsAre(kRed, kGreen, kGreen, kRed));

  image.SetEnabled(false);
  Look();
  EXPECT_EQ(At(0, 0), Color::Black());
}

}  // namespace
}  // namespace brenix
