/*
 * Builds a skeleton from its data, plays animations on it and moves them on by game time. A shared
 * Stepper lists the enabled players and steps them in the animation phase; a step advances the
 * state, applies it to the skeleton and calls OnPosed, where the component renews what it draws.
 * Finish actions wait in a queue until the state reports that the awaited animation is complete.
 */
#include "engine/skeleton/skeleton_player.h"

#include "engine/base/application.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"

namespace brenix {

// The handle is tested before the bare player pointer is used, because a listener may have
// destroyed the component since the list was copied.
struct SkeletonPlayer::Stepper {
  struct Member {
    Handle<Behaviour> behaviour;
    SkeletonPlayer* player;
  };

  Stepper() {
    Application::Current().OnPhase(Phase::Animation, [this] { StepAll(); });
  }

  // Over a copy, since listeners enable and destroy skeletons.
  void StepAll() {
    stepping = members;
    for (const auto& [behaviour, player] : stepping) {
      if (behaviour && behaviour->IsActiveAndEnabled()) player->Step(GetClock().DeltaTime());
    }
  }

  std::vector<Member> members;
  std::vector<Member> stepping;
};

SkeletonPlayer::SkeletonPlayer() : ownMaterial_(std::make_shared<Material>(Shader::Find(kSkeletonShader))) {
  state_.onComplete.AddListener([this](const std::string& name) { RunFinishActions(name); });
}

void SkeletonPlayer::SetData(std::shared_ptr<SkeletonData> data) {
  data_ = std::move(data);
  // The old skeleton must go first, as BuildIfPossible returns at once while there is one. OnPosed
  // runs even without data, so that the old figure does not stay on show.
  skeleton_.reset();
  state_.ClearTracks();
  finishActions_.clear();
  BuildIfPossible();
  OnPosed();
}

void SkeletonPlayer::BuildIfPossible() {
  if (skeleton_ || !data_) return;
  skeleton_.emplace(data_);
  // The skeleton is in place by now, so the BuildIfPossible reached again through SetAnimation and
  // State does nothing.
  if (!startingAnimation.empty()) RunLogged([this] { SetAnimation(0, startingAnimation, startingLoop); });
}

Skeleton& SkeletonPlayer::GetSkeleton() {
  BuildIfPossible();
  if (!skeleton_) Fail("the skeleton has no data");
  return *skeleton_;
}

AnimationState& SkeletonPlayer::State() {
  GetSkeleton();
  return state_;
}

std::shared_ptr<TrackEntry> SkeletonPlayer::PlayAnimation(const std::string& animationName, bool loop,
                                                          Delegate<void()> onFinished, int trackIndex) {
  const SkeletonAnimation& animation = GetSkeleton().Data().AnimationNamed(animationName);
  state_.ClearTracks();
  SetToSetupPose();
  startingLoop = loop;
  if (onFinished && !loop) {
    // Actions still waiting from an earlier call stay in the queue and from now on wait for this
    // name as well.
    completeAnimName = animation.name;
    finishActions_.push_back(std::move(onFinished));
  }
  return SetAnimation(trackIndex, animation.name, loop);
}

std::shared_ptr<TrackEntry> SkeletonPlayer::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
  const auto entry = State().SetAnimation(data_, trackIndex, animationName, loop);
  // Applied at once, so the new animation shows without waiting for the next step.
  state_.Apply(*skeleton_);
  OnPosed();
  return entry;
}

void SkeletonPlayer::SetToSetupPose() {
  GetSkeleton().SetToSetupPose();
  OnPosed();
}

// Only those that were waiting when the animation completed: an action often plays the next one.
void SkeletonPlayer::RunFinishActions(const std::string& animationName) {
  // The count is taken beforehand: with two waiting, a third added by the first is left for later.
  // The queue and the name are tested again each time, since an action may call SetData, which
  // empties the queue, or PlayAnimation, which can change the name.
  for (size_t left = finishActions_.size(); left > 0 && !finishActions_.empty(); --left) {
    if (animationName != completeAnimName) return;
    // Taken out before it runs, so an action that clears or extends the queue does not disturb
    // itself.
    const Delegate<void()> action = std::move(finishActions_.front());
    finishActions_.pop_front();
    RunLogged(action);
  }
}

void SkeletonPlayer::Step(float seconds) {
  if (freeze || !state_.IsPlaying()) return;
  state_.Advance(seconds * timeScale);
  if (skeleton_) state_.Apply(*skeleton_);
  OnPosed();
}

void SkeletonPlayer::StartStepping(Behaviour& self) { Shared<Stepper>().members.push_back({self, this}); }

void SkeletonPlayer::StopStepping() {
  std::erase_if(Shared<Stepper>().members, [this](const Stepper::Member& member) { return member.player == this; });
}

void SkeletonPlayer::AddToMesh(Mesh& mesh, Color tint) const {
  if (skeleton_) skeleton_->AddToMesh(mesh, tint);
}

void SkeletonPlayer::PlayerFields(FieldList& fields) {
  fields("skeleton", data_);
  fields("startingAnimation", startingAnimation);
  fields("startingLoop", startingLoop);
  fields("timeScale", timeScale);
  fields("freeze", freeze);
}

}  // namespace brenix
