// The effects that the battle scripts cannot make by themselves. Distances are in world units, and an effect's art
// points to the left. The flights read their constants from the table "GameBaseInfo", and fail when one is missing.
#pragma once

#include <string>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class Bone;
class SkeletonGraphic;

namespace BattleUtils {

// A chain of the cached model `name` under `rect`, each link of which plays once and goes back to the pool.
void SetSkeletonRay(const std::string& name, LayoutRect& rect, const LayoutRect& targetRect);
void SetSkeletonMissile(LayoutRect& rect, const LayoutRect& targetRect, ActionDelegate onFinished);
// Ends silently when `rect` is destroyed on the way.
void SetSkeletonParabola(LayoutRect& rect, const LayoutRect& targetRect, ActionDelegate onFinished);

// Turns the figure white, until a script gives it another material.
void AttackedMaterialShow(SkeletonGraphic& skeleton);
// "born" once and then "loop", as far as the skeleton has them.
void PlayStateStartAinm(SkeletonGraphic& skeleton);
// "end", when the skeleton has it.
void PlayStateEndAinm(SkeletonGraphic& skeleton, OnSkeletonAction onFinished);
void AttackShake(LayoutRect& rect);

}  // namespace BattleUtils

// Puts its object on a bone once, where BoneFollower keeps it there.
class BoneFollowerSimple : public Behaviour {
 public:
  void SetBonePos(const std::string& name);
  void Fields(FieldList& fields) override;

  Handle<SkeletonGraphic> skeleton;
  // The one found last.
  std::shared_ptr<Bone> bone;
};

}  // namespace brenix
