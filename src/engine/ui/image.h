// A graphic that shows a sprite, or a plain colour when it has none.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace brenix {

enum class ImageType {
  Simple,
  // The sprite's border keeps its size, and only the middle stretches.
  Sliced,
};

class Image : public Graphic, public LayoutSource {
 public:
  std::shared_ptr<Sprite> GetSprite() const;
  void SetSprite(std::shared_ptr<Sprite> sprite) { SetForAll(sprite_, sprite); }
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { SetForAll(type_, type); }
  // A simple image then shrinks along one axis to keep the sprite's shape.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { SetForMesh(preserveAspect_, preserve); }

  // Gives the rectangle the sprite's size.
  void SetNativeSize();

  std::shared_ptr<Texture> MainTexture() const override;
  float PreferredSize(int axis) const override;
  void Fields(FieldList& fields) override;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
};

}  // namespace brenix
