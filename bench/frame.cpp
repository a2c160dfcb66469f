// What a frame costs: nothing is rebuilt or allocated for a still screen, and a moving one stays close to bare OpenGL.
#include <GLES3/gl3.h>

#include "bench/bench.h"
#include "bindings/bindings.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

constexpr int kStillGraphics = 500;
// The cost of a moved image must not grow with their number.
constexpr int kFewMovingImages = 2'000;
constexpr int kManyMovingImages = 10'000;
constexpr int kFrames = 20;
constexpr int kColumns = 40;
constexpr Vec2 kImageSize{16, 16};

constexpr int kRowsHigh = 1100;

// Rows wrap round, so that every image is on the screen.
Vec2 PlaceOf(int index) { return {index % kColumns * 15 - 300, index / kColumns * 22 % kRowsHigh - 550}; }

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

  Application application{Bench::FreshSettings()};
  SceneObject& root = SceneObject::Create("Canvas");
  std::shared_ptr<Sprite> sprite =
      std::make_shared<Sprite>(std::make_shared<Texture2D>(Bitmap(16, 16, {255, 0, 0, 200})));
};

// Images that share a sprite, then labels that share a font.
void MeasureStillScreen() {
  Stage stage;
  for (int i = 0; i < kStillGraphics / 2; ++i) stage.Add<Image>().SetSprite(stage.sprite);
  for (int i = 0; i < kStillGraphics / 2; ++i) stage.Add<Text>().SetText("7");
  const auto runFrames = [&] {
    for (int frame = 0; frame < kFrames; ++frame) stage.application.RunFrame();
  };
  runFrames();

  const auto& updates = Shared<CanvasUpdates>();
  const Painter& painter = Shared<Window>().GetPainter();
  const int64_t layouts = updates.LayoutRebuilds(), meshes = updates.GraphicRebuilds(), calls = painter.DrawCalls();
  const size_t allocations = Bench::AllocationsOf(runFrames);
  const auto report = [](const char* what, double total, double bound) {
    Bench::Report(fmt::format("{} in a still frame of 500 graphics", what), total / kFrames, bound);
  };
  report("layouts rebuilt", updates.LayoutRebuilds() - layouts, 0);
  report("meshes rebuilt", updates.GraphicRebuilds() - meshes, 0);
  report("allocations", allocations, 0);
  report("draw calls", painter.DrawCalls() - calls, 2);
}

constexpr const char* kMover = R"lua(
  local canvas, rects, homes = Engine.SceneObject.Find("Canvas").transform, {}, {}
  for i = 1, canvas.childCount do
    rects[i] = canvas:GetChild(i - 1)
    homes[i] = rects[i].anchoredPosition
  end
  local frame, place = 0, {x = 0, y = 0}
  function move()
    frame = frame + 1
    for i, rect in ipairs(rects) do
      place.x, place.y = homes[i].x + frame % 7, homes[i].y
      rect.anchoredPosition = place
    end
  end
)lua";

void MeasureMovingScreen(int images) {
  Stage stage;
  Mesh mesh;
  for (int i = 0; i < images; ++i) {
    stage.Add<Image>().SetSprite(stage.sprite);
    const Vec2 corner = PlaceOf(i) - kImageSize / 2.0f;
    mesh.AddQuad(MakeQuad(Rect::Between(corner, corner + kImageSize), {0, 0, 1, 1}, {255, 255, 255, 255}));
  }
  InstallBindings();
  LuaState::Current().Run(kMover, "bench");
  const auto move = LuaState::Current().Globals().Get<Delegate<void()>>("move");
  stage.application.RunFrame();

  const auto ours = [&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      move();
      stage.application.RunFrame();
    }
  };
  // A frame of ours leaves the program, the texture and the indices of these same quads in place.
  const auto bare = [&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      glClear(GL_COLOR_BUFFER_BIT);
      glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * sizeof(Vertex), mesh.vertices.data(), GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
      glFinish();
    }
  };
  Bench::Compare(fmt::format("a frame in which a script moves {},{:03} images / the same quads in bare OpenGL",
                             images / 1000, images % 1000),
                 1.5, ours, bare);
}

const Bench::Group kGroup("frame", [] {
  MeasureStillScreen();
  MeasureMovingScreen(kFewMovingImages);
  MeasureMovingScreen(kManyMovingImages);
});

}  // namespace
}  // namespace brenix
