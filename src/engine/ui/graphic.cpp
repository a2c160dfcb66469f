/*
 * Keeps a canvas renderer in step with a graphic's colour, material and rectangle. Changes only
 * set a flag and register the graphic with CanvasUpdates; Rebuild later takes the flags and
 * refills just what they name. Layout has no flag here and is passed on at once. Inactive graphics
 * ignore all marks, which loses nothing since OnEnable marks everything again.
 */
#include "engine/ui/graphic.h"

#include "engine/base/if_alive.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/layout.h"

namespace brenix {
namespace {

const RegisterComponent<Graphic> kRegistered;

}  // namespace

std::shared_ptr<Material> Graphic::GetMaterial() const { return IfAlive(material_); }

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::MaterialForRendering() const {
  return GetMaterial() ? material_ : DefaultMaterial();
}

std::shared_ptr<Material> Graphic::DefaultMaterial() const { return Material::Default(); }

bool Graphic::Raycast(Vec2 screenPoint, const Camera* camera) const {
  return IsActiveAndEnabled() && CanvasGroup::AllowsRaycasts(Owner()) &&
         ClipMask::LetsThrough(Owner(), screenPoint, camera);
}

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

CanvasRenderer& Graphic::GetCanvasRenderer() const {
  // Found or added on first use and then remembered, so this const getter can add a component to
  // the object.
  if (!renderer_) renderer_ = Owner().GetOrAddComponent<CanvasRenderer>();
  return *renderer_;
}

void Graphic::MarkDirty(bool& flag) {
  if (!IsActiveAndEnabled()) return;
  flag = true;
  Shared<CanvasUpdates>().Register(*this, RebuildStep::Graphics);
}

void Graphic::SetVerticesDirty() { MarkDirty(verticesDirty_); }

void Graphic::SetMaterialDirty() { MarkDirty(materialDirty_); }

void Graphic::SetLayoutDirty() {
  if (IsActiveAndEnabled()) MarkLayoutForRebuild(GetLayoutRect());
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetMaterialDirty();
  SetVerticesDirty();
}

void Graphic::UpdateMaterial() {
  if (!IsActiveAndEnabled()) return;
  GetCanvasRenderer().SetMaterial(MaterialForRendering());
  GetCanvasRenderer().SetTexture(MainTexture());
}

void Graphic::Rebuild(RebuildStep) {
  // Each flag is cleared before its work, so a mark made while the mesh is filled is not wiped
  // out. The material comes second and so picks up a mark made by PopulateMesh in the same call.
  if (std::exchange(verticesDirty_, false)) {
    Mesh& mesh = GetCanvasRenderer().EditMesh();
    mesh.Clear();
    PopulateMesh(mesh);
  }
  if (std::exchange(materialDirty_, false)) UpdateMaterial();
}

void Graphic::PopulateMesh(Mesh& mesh) {
  mesh.AddQuad(MakeQuad(GetLayoutRect().GetRect(), {0, 0, 1, 1}, Color32::From(color_)));
}

void Graphic::OnAttached() {
  GetLayoutRect();
  GetCanvasRenderer();
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
  Shared<CanvasUpdates>().Unregister(*this);
  // Uses the remembered renderer, as the getter could add a new one to an object that is being
  // switched off.
  if (renderer_) renderer_->Clear();
  // Called directly, because the active check in SetLayoutDirty could swallow the request.
  MarkLayoutForRebuild(GetLayoutRect());
}

void Graphic::OnRectChanged() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnParentChanged() { SetLayoutDirty(); }

void Graphic::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("color", color_);
  fields("material", material_);
  fields("raycastTarget", raycastTarget_);
}

}  // namespace brenix
