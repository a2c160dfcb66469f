/*
 * Composes a frame from the cameras and overlays, and moves pixels between textures, the screen
 * and bitmaps. Everything goes through the window's one painter, whose target and view stay set
 * between calls, so each operation sets its target first.
 */
#include "engine/render/drawing.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/shader.h"
#include "engine/render/window.h"

namespace brenix {
namespace {

constexpr float kOverlayDepth = 1000;

Painter& GetPainter() { return Shared<Window>().GetPainter(); }

void RequireAlive(const Texture* texture) {
  if (texture && !texture->IsAlive()) Fail("the texture \"{}\" is destroyed", texture->Name());
}

}  // namespace

void DrawScene(RenderTexture* target) {
  Painter& painter = GetPainter();
  // Main may have to create the camera, so it is asked before ByDepth lists them.
  const Color background = Camera::Main().backgroundColor;
  for (Camera* camera : Camera::ByDepth()) {
    // These go first, so that the cameras after them can show this frame's textures. Each Render
    // changes the painter's target, which is why the final target is set only after this loop.
    if (camera->TargetTexture()) camera->Render();
  }

  painter.SetTarget(target);
  painter.Clear(background.WithAlpha(1));
  for (Camera* camera : Camera::ByDepth()) {
    if (camera->TargetTexture()) continue;
    painter.SetView(camera->WorldToClip());
    Drawable::DrawAll(painter, camera);
  }
  const Vec2 screen = Screen::Size();
  painter.SetView(glm::ortho(0.0f, screen.x, 0.0f, screen.y, -kOverlayDepth, kOverlayDepth));
  Drawable::DrawAll(painter, nullptr);
  painter.Flush();
}

void CopyTexture(Texture& source, RenderTexture* target, Material* material, int pass) {
  RequireAlive(target);
  if (&source == target) Fail("a texture cannot be copied into itself");
  const Shader* shader = material ? material->GetShader().get() : nullptr;
  // Checked before the painter is touched, so a bad pass leaves its target as it was. Without a
  // material the pass is ignored and 0 is used.
  if (shader && (pass < 0 || pass >= shader->PassCount())) {
    Fail("the shader \"{}\" has no pass {}", shader->ShaderName(), pass);
  }
  GetPainter().SetTarget(target);
  GetPainter().Cover({.material = material, .texture = &source, .pass = material ? pass : 0});
}

Bitmap ReadPixels(RenderTexture& texture) {
  RequireAlive(&texture);
  // The texture remains the target afterwards.
  GetPainter().SetTarget(&texture);
  return GetPainter().ReadTarget();
}

// Drawn anew, because what the window's buffer holds after a swap is undefined.
Bitmap CaptureScreen() {
  RenderTexture target(Screen::Width(), Screen::Height());
  DrawScene(&target);
  Bitmap bitmap = ReadPixels(target);
  for (Color32& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
  return bitmap;
}

}  // namespace brenix
