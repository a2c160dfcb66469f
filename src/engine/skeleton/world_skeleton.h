// A skeleton drawn in world space, outside any canvas, and sorted as the renderer that it is.
#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_player.h"

namespace brenix {

class WorldSkeleton : public Renderer, public SkeletonPlayer {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPosed() override;
};

}  // namespace brenix
