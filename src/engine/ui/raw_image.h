// A graphic that shows any texture, or a part of it.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace brenix {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> GetTexture() const;
  void SetTexture(std::shared_ptr<Texture> texture);
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect rect) { SetForMesh(uvRect_, rect); }

  // Gives the rectangle the size of what it shows.
  void SetNativeSize();

  std::shared_ptr<Texture> MainTexture() const override { return GetTexture(); }
  void Fields(FieldList& fields) override;

 private:
  void PopulateMesh(Mesh& mesh) override;

  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace brenix
