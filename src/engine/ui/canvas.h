// Draws the graphics below it, in hierarchy order. A root canvas, one with no canvas above it, keeps its rectangle over
// the whole screen. A nested one is drawn in its place within the outer canvas, unless it overrides the sorting.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas_content.h"

namespace brenix {

enum class RenderMode {
  // Over all cameras, a world unit to a screen pixel.
  Overlay,
  // In front of its camera.
  Camera,
};

class Canvas : public Drawable {
 public:
  // Fits every root canvas to the screen.
  static void FitAll();

  Canvas& RootCanvas() const;
  bool IsRootCanvas() const { return !Outer(); }

  // The root canvas's mode and camera hold for all canvases within it.
  RenderMode GetRenderMode() const { return RootCanvas().renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The main camera when none is set or it is gone. Null for an overlay.
  Camera* GetCamera() const;
  void SetCamera(Camera* camera) { camera_ = camera; }

  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrideSorting);

  // Screen pixels to one unit of the canvas. Without a scaler, its unit is the world's.
  float ScaleFactor() const;
  // Sizes and places a root canvas now, which otherwise happens before the next drawing.
  void Fit();

  // The enabled graphics whose nearest canvas this is, back to front. Good until the hierarchy changes.
  const std::vector<Graphic*>& Graphics();
  // Brings the depths of its renderers up to date.
  void RefreshContent();

  void OnAttached() override;
  void Fields(FieldList& fields) override;

 private:
  friend class CanvasContent;

  void OnEnable() override;
  void OnDisable() override;
  const Drawable& SortedAs() const override { return SortingCanvas(); }
  void Draw(Painter& painter, const Camera* camera) override;

  Canvas* Outer() const;
  // The canvas that draws this one's graphics.
  Canvas& SortingCanvas() const;
  float PixelsPerWorldUnit() const;

  RenderMode renderMode_ = RenderMode::Camera;
  Handle<Camera> camera_;
  bool overrideSorting_ = false;
  CanvasContent content_;
  std::vector<Graphic*> graphics_;
};

}  // namespace brenix
