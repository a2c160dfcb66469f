// Whatever is drawn on a canvas and can be hit by the pointer. It fills its object's canvas renderer, and does so again
// only after something has marked it dirty.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_updates.h"

namespace brenix {

class Camera;
class Canvas;

class Graphic : public Behaviour, public CanvasElement {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { SetForMesh(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // Null when it has none of its own.
  std::shared_ptr<Material> GetMaterial() const;
  void SetMaterial(std::shared_ptr<Material> material);
  // Its own, or else its default. Never null.
  std::shared_ptr<Material> MaterialForRendering() const;
  // Null is plain white.
  virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Whether the masks and groups around it let a pointer at this point reach it. Its own rectangle is not tested.
  virtual bool Raycast(Vec2 screenPoint, const Camera* camera) const;

  // The nearest, on its object or above; null when there is none.
  Canvas* GetCanvas() const;
  CanvasRenderer& GetCanvasRenderer() const;
  // The greater is drawn in front; -1 when it is not drawn.
  int Depth() const { return GetCanvasRenderer().Depth(); }

  virtual void SetVerticesDirty();
  void SetMaterialDirty();
  void SetLayoutDirty();
  void SetAllDirty();
  // Hands the material and the texture to the renderer now, if the graphic is active.
  virtual void UpdateMaterial();

  void Rebuild(RebuildStep step) override;
  void Fields(FieldList& fields) override;
  void OnAttached() override;
  void OnRectChanged() override;
  void OnParentChanged() override;

 protected:
  Graphic() = default;

  void OnEnable() override;
  void OnDisable() override;

  // `mesh` is empty. The default covers the rectangle with the texture.
  virtual void PopulateMesh(Mesh& mesh);
  virtual std::shared_ptr<Material> DefaultMaterial() const;

  // Store a value and, when it differs, mark what depends on it.
  template <class T>
  void SetForMesh(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
  }
  template <class T>
  void SetForAll(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetAllDirty();
  }

 private:
  void MarkDirty(bool& flag);

  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  bool verticesDirty_ = false;
  bool materialDirty_ = false;
  mutable Handle<CanvasRenderer> renderer_;
};

}  // namespace brenix
