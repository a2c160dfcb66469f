// A skeleton drawn on a canvas, with its origin at the object's. The pointer hits its rectangle, as for any graphic.
#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace brenix {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override { BuildIfPossible(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnPosed() override { SetVerticesDirty(); }
  void PopulateMesh(Mesh& mesh) override { AddToMesh(mesh, GetColor()); }
  std::shared_ptr<Material> DefaultMaterial() const override { return OwnMaterial(); }
};

}  // namespace brenix
