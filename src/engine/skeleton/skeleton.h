// One figure in one pose: where its bones are and what its slots show. Owned by the component that plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/skeleton/skeleton_data.h"

namespace brenix {

// "World" is the space of the whole skeleton, which is the local space of its scene object.
class Bone : public Object {
 public:
  explicit Bone(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  float WorldX() const { return toWorld_[3].x; }
  float WorldY() const { return toWorld_[3].y; }
  float WorldRotation() const;

 private:
  friend class Skeleton;

  std::string name_;
  BonePose pose_;
  Mat4 toWorld_{1};
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  // Null when there is none of that name.
  std::shared_ptr<Bone> FindBone(std::string_view name) const;

  void SetToSetupPose();
  // Changes only what the animation has keys for.
  void Pose(const SkeletonAnimation& animation, float time);

  // One quad for each slot that has a sprite.
  void AddToMesh(Mesh& mesh, Color tint) const;

 private:
  struct Slot {
    std::shared_ptr<Sprite> sprite;
    Color color;
  };

  void PlaceBones();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<Bone>> bones_;
  std::vector<Slot> slots_;
};

}  // namespace brenix
