/*
 * Keeps root canvases over the screen and settles which canvas draws which graphics. Enabled
 * canvases stand in one shared list, which FitAll walks, and nested ones leave Fit untouched. For
 * drawing, the search climbs outward to the sorting canvas, the first that overrides the sorting
 * or has no canvas above it. That canvas's content lists the renderers of the nested canvases that
 * it draws, and fills their graphics lists on the way.
 */
#include "engine/ui/canvas.h"

#include "engine/render/window.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_updates.h"

namespace brenix {
namespace {

const RegisterComponent<Canvas> kRegistered;

struct EnabledCanvases {
  std::vector<Handle<Canvas>> all;
};

}  // namespace

void Canvas::FitAll() {
  // By index: resizing a canvas runs hooks.
  const auto& canvases = Shared<EnabledCanvases>().all;
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Fit();
}

void Canvas::OnAttached() { GetLayoutRect(); }

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Shared<EnabledCanvases>().all.emplace_back(this);
  // Made now, so that it fits this canvas even if no graphic ever asks for an update.
  Shared<CanvasUpdates>();
}

void Canvas::OnDisable() {
  std::erase(Shared<EnabledCanvases>().all, this);
  Drawable::OnDisable();
}

Canvas* Canvas::Outer() const {
  // The search starts at the parent so that it cannot come back with this canvas itself.
  const Transform* parent = GetTransform().Parent();
  return parent ? parent->Owner().GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::RootCanvas() const {
  const Canvas* outer = Outer();
  return outer ? outer->RootCanvas() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::SortingCanvas() const {
  const Canvas* outer = overrideSorting_ ? nullptr : Outer();
  return outer ? outer->SortingCanvas() : const_cast<Canvas&>(*this);
}

Camera* Canvas::GetCamera() const {
  const Canvas& root = RootCanvas();
  if (root.renderMode_ == RenderMode::Overlay) return nullptr;
  return root.camera_ ? root.camera_.Get() : &Camera::Main();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
  overrideSorting_ = overrideSorting;
  // The outer canvas that drew these graphics and the one that draws them from now on both hold
  // outdated lists, yet the hierarchy version has not moved. So the lists are dropped from here
  // out to the root.
  for (Canvas* canvas = this; canvas; canvas = canvas->Outer()) canvas->content_.Invalidate();
}

float Canvas::PixelsPerWorldUnit() const {
  const Camera* camera = GetCamera();
  // The orthographic size is half the height of the view: 1136 pixels at size 5 make 1136 / 10 =
  // 113.6 pixels to a world unit.
  return camera ? Screen::Size().y / (2 * camera->OrthographicSize()) : 1;
}

float Canvas::ScaleFactor() const {
  const auto* scaler = RootCanvas().Owner().GetComponent<CanvasScaler>();
  return scaler && scaler->Enabled() ? scaler->ScaleFor(Screen::Size()) : PixelsPerWorldUnit();
}

void Canvas::Fit() {
  if (!IsRootCanvas()) return;
  const float scale = ScaleFactor();
  const Vec2 size = Screen::Size() / scale;
  const Camera* camera = GetCamera();
  const Vec3 centre(Screen::Size() / 2.0f, camera ? Camera::kCanvasDistance : 0);

  LayoutRect& rect = GetLayoutRect();
  // Turns canvas units into world units. At 1136 pixels high, scale 2 and camera size 5, the
  // canvas is 568 units high and its local scale is 2 / 113.6, which makes the 10 world units that
  // the camera sees.
  const Vec3 localScale(scale / PixelsPerWorldUnit());
  const Quat rotation = camera ? camera->GetTransform().Rotation() : kNoRotation;
  const Vec3 position = camera ? camera->ScreenToWorldPoint(centre) : centre;
  const Vec2 middle(0.5f);
  // Each setter is called just on a difference, so a canvas that already fits sets off no hooks.
  if (rect.Pivot() != middle) rect.SetPivot(middle);
  if (rect.Size() != size) rect.Place(middle, middle, rect.AnchoredPosition(), size);
  if (rect.LocalScale() != localScale) rect.SetLocalScale(localScale);
  if (rect.Rotation() != rotation) rect.SetRotation(rotation);
  if (rect.Position() != position) rect.SetPosition(position);
}

void Canvas::RefreshContent() {
  Canvas& sorting = SortingCanvas();
  sorting.content_.Refresh(sorting);
}

const std::vector<Graphic*>& Canvas::Graphics() {
  RefreshContent();
  return graphics_;
}

void Canvas::Draw(Painter& painter, const Camera* camera) {
  // A nested canvas that does not sort on its own stops here, since its renderers are in the outer
  // canvas's list.
  if (&SortingCanvas() != this || GetCamera() != camera) return;
  content_.Refresh(*this);
  content_.Draw(painter);
}

void Canvas::Fields(FieldList& fields) {
  Drawable::Fields(fields);
  fields("renderMode", renderMode_);
  fields("camera", camera_);
  fields("overrideSorting", overrideSorting_);
}

}  // namespace brenix
