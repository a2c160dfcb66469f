/*
 * On each late update, finds the carrier anew, takes the bone's place through the carrier's
 * transform and sets it as the object's world placement.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/scene/fields.h"
#include "engine/skeleton/skeleton_player.h"

namespace brenix {
namespace {

const RegisterComponent<BoneFollower> kRegistered;

}  // namespace

SceneObject* BoneFollower::Carrier() const {
  if (skeleton) return skeleton.Get();
  // Starts at the parent, so a player on this same object does not count.
  for (const Transform* node = GetTransform().Parent(); node; node = node->Parent()) {
    if (node->Owner().GetComponent<SkeletonPlayer>()) return &node->Owner();
  }
  return nullptr;
}

void BoneFollower::OnLateUpdate() {
  const SceneObject* carrier = Carrier();
  auto* player = carrier ? carrier->GetComponent<SkeletonPlayer>() : nullptr;
  const auto bone = player && player->IsBuilt() ? player->GetSkeleton().FindBone(boneName) : nullptr;
  if (!bone) return;

  const Transform& space = carrier->GetTransform();
  GetTransform().SetPosition(space.TransformPoint({bone->WorldX(), bone->WorldY(), 0}));
  if (!followRotation) return;
  // In a mirrored figure, angles run the other way.
  const Vec3 scale = space.WorldScale();
  // At a scale of (-1, 1) a bone at 30 degrees gives -30; at (-1, -1) it stays 30, since two flips
  // keep the direction of turning.
  const float angle = scale.x * scale.y < 0 ? -bone->WorldRotation() : bone->WorldRotation();
  GetTransform().SetRotation(space.Rotation() * RotationFromEuler({0, 0, angle}));
}

void BoneFollower::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("skeleton", skeleton);
  fields("boneName", boneName);
  fields("followRotation", followRotation);
}

}  // namespace brenix
