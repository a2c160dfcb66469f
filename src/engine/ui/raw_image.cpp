/*
 * Draws a single quad over the rectangle, showing the chosen part of the texture in the graphic's
 * colour.
 */
#include "engine/ui/raw_image.h"

#include "engine/base/if_alive.h"
#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<RawImage> kRegistered;

}  // namespace

std::shared_ptr<Texture> RawImage::GetTexture() const { return IfAlive(texture_); }

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  SetMaterialDirty();
}

void RawImage::SetNativeSize() {
  // Without a live texture there is nothing to measure, and the rectangle keeps its size.
  if (!GetTexture()) return;
  // A 256 by 128 texture shown at half its width gives 128 by 128.
  const Vec2 size = Vec2(texture_->Width(), texture_->Height()) * uvRect_.Size();
  for (const int axis : {0, 1}) GetLayoutRect().SetSize(axis, size[axis]);
}

void RawImage::PopulateMesh(Mesh& mesh) {
  mesh.AddQuad(MakeQuad(GetLayoutRect().GetRect(), uvRect_, Color32::From(GetColor())));
}

void RawImage::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  fields("texture", texture_);
  fields("uvRect", uvRect_);
}

}  // namespace brenix
