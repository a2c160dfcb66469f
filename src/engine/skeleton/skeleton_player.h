// What the two skeleton components share: a skeleton, its animation state, and stepping them by game time.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/skeleton/animation_state.h"

namespace brenix {

class SkeletonPlayer {
 public:
  const std::shared_ptr<SkeletonData>& Data() const { return data_; }
  // Builds the skeleton anew, which starts the starting animation.
  void SetData(std::shared_ptr<SkeletonData> data);

  // A skeleton is built when its component is created, or when it is first asked for.
  bool IsBuilt() const { return skeleton_.has_value(); }
  // Both fail without data.
  Skeleton& GetSkeleton();
  AnimationState& State();

  // Plays one animation from the setup pose, in place of all others. Unless it loops, `onFinished` runs once, when an
  // animation named `completeAnimName` next completes. Fails, changing nothing, when there is no such animation.
  std::shared_ptr<TrackEntry> PlayAnimation(const std::string& animationName, bool loop,
                                            Delegate<void()> onFinished = {}, int trackIndex = 0);
  // Plays beside what is on the other tracks.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  void SetToSetupPose();

  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  // Holds the present pose.
  bool freeze = false;
  std::string completeAnimName;

 protected:
  SkeletonPlayer();
  ~SkeletonPlayer() = default;

  void PlayerFields(FieldList& fields);
  void BuildIfPossible();
  // From the component's enabling and disabling hooks.
  void StartStepping(Behaviour& self);
  void StopStepping();

  void AddToMesh(Mesh& mesh, Color tint) const;
  // Each component has one to itself, so that a click or a hit can change it and no other figure.
  const std::shared_ptr<Material>& OwnMaterial() const { return ownMaterial_; }

 private:
  struct Stepper;

  virtual void OnPosed() = 0;
  void Step(float seconds);
  void RunFinishActions(const std::string& animationName);

  std::shared_ptr<SkeletonData> data_;
  std::optional<Skeleton> skeleton_;
  AnimationState state_;
  std::deque<Delegate<void()>> finishActions_;
  std::shared_ptr<Material> ownMaterial_;
};

}  // namespace brenix
