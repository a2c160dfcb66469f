// What a frame costs: nothing is rebuilt or allocated for a still screen, and a moving one stays close to bare OpenGL.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/bench.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brenix {
namespace {

constexpr int kStillGraphics = 500;
constexpr int kMovingImages = 2000;
constexpr int kColumns = 40;
constexpr Vec2 kImageSize{16, 16};

Vec2 PlaceOf(int index) { return {index % kColumns * 15 - 300, index / kColumns * 22 - 550}; }

// A headless window with one canvas.
struct Stage {
  Stage() {
    Shared<Window>().Open();
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
  }

  template <class T>
  T& Add() {
    const Vec2 place = PlaceOf(root.GetTransform().ChildCount());
    SceneObject& object = SceneObject::Create("graphic", &root.GetTransform());
    object.GetLayoutRect().Place(Vec2(0.5f), Vec2(0.5f), place, kImageSize);
    return object.AddComponent<T>();
  }

  Application application{{.manualClock = true}};
  SceneObject& root = SceneObject::Create("Canvas");
  std::shared_ptr<Sprite> sprite =
      std::make_shared<Sprite>(std::make_shared<Texture2D>(Bitmap(16, 16, {255, 0, 0, 200})));
};

// Images that share a sprite, then labels that share a font: two draw calls.
void StillScreen(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < kStillGraphics / 2; ++i) stage.Add<Image>().SetSprite(stage.sprite);
  for (int i = 0; i < kStillGraphics / 2; ++i) stage.Add<Text>().SetText("7");
  for (int settling = 0; settling < 3; ++settling) stage.application.RunFrame();

  const auto& updates = Shared<CanvasUpdates>();
  const Painter& painter = Shared<Window>().GetPainter();
  const int64_t rebuilds = updates.LayoutRebuilds() + updates.GraphicRebuilds();
  const int64_t drawCalls = painter.DrawCalls();
  for (auto _ : state) stage.application.RunFrame();
  state.counters["rebuilds"] = updates.LayoutRebuilds() + updates.GraphicRebuilds() - rebuilds;
  state.counters["drawCalls"] = static_cast<double>(painter.DrawCalls() - drawCalls) / state.iterations();
}

void MovingImages(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < kMovingImages; ++i) stage.Add<Image>().SetSprite(stage.sprite);
  int frame = 0;
  for (auto _ : state) {
    const Vec2 shift(++frame % 7, 0);
    for (int i = 0; i < kMovingImages; ++i) {
      stage.root.GetTransform().GetChild(i).GetLayoutRect().SetAnchoredPosition(PlaceOf(i) + shift);
    }
    stage.application.RunFrame();
  }
}

// One frame of ours leaves the program, the texture and the indices of these same quads in place.
void BareQuads(benchmark::State& state) {
  Stage stage;
  Mesh mesh;
  for (int i = 0; i < kMovingImages; ++i) {
    stage.Add<Image>().SetSprite(stage.sprite);
    const Vec2 corner = PlaceOf(i) - kImageSize / 2.0f;
    mesh.AddQuad(MakeQuad(Rect::Between(corner, corner + kImageSize), {0, 0, 1, 1}, {255, 255, 255, 255}));
  }
  stage.application.RunFrame();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * sizeof(Vertex), mesh.vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
    glFinish();
  }
}

BENCHMARK(StillScreen)->UseRealTime();
BENCHMARK(MovingImages)->UseRealTime();
BENCHMARK(BareQuads)->UseRealTime();

}  // namespace
}  // namespace brenix
