// Fixtures for what is drawn on a canvas: without a window, and with a headless one whose pixels can be read.
#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/drawing.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace brenix {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

// Alpha takes no part in the comparison. The tolerance of 0.02 is about five steps of an 8-bit
// channel, so 0.5 stored as 128 (0.502) still passes.
MATCHER_P(LooksLike, wanted, "") {
  const Color difference = arg - wanted;
  return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) < 0.02f;
}

// Rows from the bottom.
inline std::shared_ptr<Texture2D> TextureOf(int width, std::initializer_list<Color> colors) {
  // The number of colours must be a multiple of the width: the height is their quotient rounded
  // down, while the copy below runs over the whole list.
  Bitmap bitmap(width, static_cast<int>(colors.size()) / width);
  std::ranges::transform(colors, bitmap.pixels.begin(), Color32::From);
  const auto texture = std::make_shared<Texture2D>(bitmap);
  // Without this, an enlarged texture could blend neighbouring texels into colours that are not in
  // the list.
  texture->SetFilter(TextureFilter::Nearest);
  return texture;
}

class CanvasTest : public EngineTest {
 protected:
  static Canvas& AddRoot(SortingLayer layer = SortingLayer::UILayer, int order = 0) {
    Canvas& added = SceneObject::Create("Canvas").AddComponent<Canvas>();
    added.SetSortingLayer(layer);
    added.SetSortingOrder(order);
    added.Owner().AddComponent<CanvasScaler>();
    return added;
  }

  template <class T>
  static T& Add(Component& parent, Vec2 position = {0, 0}, Vec2 size = {100, 100}) {
    SceneObject& object = SceneObject::Create("child", &parent.GetTransform());
    // Both anchors are the parent's middle, so the position is an offset from there and the size
    // does not depend on the parent.
    object.GetLayoutRect().Place(Vec2(0.5f), Vec2(0.5f), position, size);
    return object.AddComponent<T>();
  }

  static Image& AddBox(Component& parent, Color color, Vec2 position = {0, 0}, Vec2 size = {100, 100}) {
    Image& image = Add<Image>(parent, position, size);
    image.SetColor(color);
    return image;
  }

  // Made before the constructor and members of a derived fixture, which may therefore put things
  // on it at once.
  Canvas& canvas = AddRoot();
};

class PixelTest : public CanvasTest {
 protected:
  PixelTest() { Shared<Window>().Open(); }

  // Runs a frame and keeps its picture.
  void Look() {
    RunFrame();
    screen = CaptureScreen();
  }

  // In pixels from the middle of the screen.
  Color At(int x, int y) const { return screen.At(screen.width / 2 + x, screen.height / 2 + y).ToColor(); }

  // Empty until the first Look, so At has to come after one.
  Bitmap screen;
};

}  // namespace brenix
