/*
 * Hands its mesh, placed by the object's transform, to the painter with its material, and adds
 * that material to the fields of its base.
 */
#include "engine/render/renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<Renderer> kRegistered;

}  // namespace

void Renderer::Draw(Painter& painter, const Camera* camera) {
  // Without a camera it draws nothing.
  if (camera) painter.Draw(mesh, GetTransform().LocalToWorld(), Color::White(), {.material = material.get()});
}

void Renderer::Fields(FieldList& fields) {
  Drawable::Fields(fields);
  fields("material", material);
}

}  // namespace brenix
