/*
 * Registers skeleton data, bones, tracks and the two components that play skeleton animations.
 * SkeletonGraphic and WorldSkeleton have different bases, Graphic and Renderer, yet must offer the
 * same playback members, so the Player template is instantiated for each and registers one common
 * list. Playing returns a TrackEntry that a script can keep and query, while clearing tracks and
 * listening for events go through the component's animation state.
 */
#include <optional>

#include "bindings/areas.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/world_skeleton.h"

namespace brenix {
namespace {

// SkeletonPlayer is no object that scripts can hold, so each of its components offers its members as its own.
template <class T>
struct Player {
  // The track comes last and may be left out, which means track 0. SetAnimation below takes the
  // track first and always needs it, so the two argument lists are not interchangeable.
  static std::shared_ptr<TrackEntry> Play(T& self, const std::string& animationName, bool loop,
                                          Delegate<void()> onFinished, std::optional<int> trackIndex) {
    return self.PlayAnimation(animationName, loop, std::move(onFinished), trackIndex.value_or(0));
  }
  static std::shared_ptr<TrackEntry> SetAnimation(T& self, int trackIndex, const std::string& name, bool loop) {
    return self.SetAnimation(trackIndex, name, loop);
  }
  // Tracks belong to the animation state and not to the component, so this and the two clearing
  // functions go through State().
  static std::shared_ptr<TrackEntry> Current(T& self, int trackIndex) { return self.State().Current(trackIndex); }
  static void ClearTrack(T& self, int trackIndex) { self.State().ClearTrack(trackIndex); }
  static void ClearTracks(T& self) { self.State().ClearTracks(); }
  static void SetToSetupPose(T& self) { self.SetToSetupPose(); }
  static std::shared_ptr<Bone> FindBone(T& self, const std::string& name) { return self.GetSkeleton().FindBone(name); }
  static std::shared_ptr<SkeletonData> Data(const T& self) { return self.Data(); }
  // The shared pointer is taken by value and moved on, which avoids a second change of its
  // reference count.
  static void SetData(T& self, std::shared_ptr<SkeletonData> data) { self.SetData(std::move(data)); }

  // Event is a pointer to a member of AnimationState, so this one template serves both onEvent and
  // onComplete. A listener of either kind receives a string.
  template <auto Event>
  static void Listen(T& self, Delegate<void(const std::string&)> listener) {
    (self.State().*Event).AddListener(std::move(listener));
  }
  // The listener to remove is identified by the delegate itself, not by a token from Listen, so a
  // script should keep the function it added.
  template <auto Event>
  static void StopListening(T& self, Delegate<void(const std::string&)> listener) {
    (self.State().*Event).RemoveListener(listener);
  }
  // Field points to a member of SkeletonPlayer but is applied to a T, which compiles only if T
  // derives from SkeletonPlayer. The value is returned as a copy.
  template <class V, V SkeletonPlayer::* Field>
  static V Get(const T& self) {
    return self.*Field;
  }
  // Writes the field directly, without any setter, so nothing in this call reacts to the new
  // value.
  template <class V, V SkeletonPlayer::* Field>
  static void Set(T& self, V value) {
    self.*Field = std::move(value);
  }

  // Joins Get and Set into one read-write property. `type` has a deduced type, hence the
  // `template` keyword before Property.
  template <class V, V SkeletonPlayer::* Field>
  static void BindField(auto& type, const char* name) {
    type.template Property<&Get<V, Field>, &Set<V, Field>>(name);
  }

  // The single list of members for both components: a line added here shows up on SkeletonGraphic
  // and WorldSkeleton alike.
  static void BindTo(auto type) {
    type.template Method<&Play>("PlayAnimation")
        .template Method<&SetAnimation>("SetAnimation")
        .template Method<&Current>("GetTrack")
        .template Method<&ClearTrack>("ClearTrack")
        .template Method<&ClearTracks>("ClearTracks")
        .template Method<&SetToSetupPose>("SetToSetupPose")
        .template Method<&FindBone>("FindBone")
        .template Method<&Listen<&AnimationState::onEvent>>("AddEventListener")
        .template Method<&StopListening<&AnimationState::onEvent>>("RemoveEventListener")
        .template Method<&Listen<&AnimationState::onComplete>>("AddCompleteListener")
        .template Method<&StopListening<&AnimationState::onComplete>>("RemoveCompleteListener")
        .template Property<&Data, &SetData>("skeleton");
    // The value type is spelled out because the type of the member pointer after it depends on it.
    BindField<std::string, &SkeletonPlayer::startingAnimation>(type, "startingAnimation");
    BindField<bool, &SkeletonPlayer::startingLoop>(type, "startingLoop");
    BindField<float, &SkeletonPlayer::timeScale>(type, "timeScale");
    BindField<bool, &SkeletonPlayer::freeze>(type, "freeze");
    BindField<std::string, &SkeletonPlayer::completeAnimName>(type, "completeAnimName");
  }
};

// Copies the names in the order of the animations, so an index in the result matches the one in
// the data. No animations gives an empty list.
std::vector<std::string> AnimationNames(const SkeletonData& data) {
  std::vector<std::string> names;
  names.reserve(data.animations.size());
  for (const SkeletonAnimation& animation : data.animations) names.push_back(animation.name);
  return names;
}

}  // namespace

void BindSkeletons(const LuaTable& engine) {
  Class<SkeletonData, Asset>(engine, "SkeletonData").Property<&AnimationNames>("animationNames");

  // Bones are read-only to scripts: FindBone hands one out, and only getters are registered.
  Class<Bone>(engine, "Bone")
      .Property<&Bone::Name>("name")
      .Property<&Bone::WorldX>("worldX")
      .Property<&Bone::WorldY>("worldY")
      .Property<&Bone::WorldRotation>("worldRotation");

  // Of all these members only timeScale is writable, which changes the speed of this one entry.
  // The timeScale registered by Player belongs to the component instead.
  Class<TrackEntry>(engine, "TrackEntry")
      .Property<&TrackEntry::AnimationName>("animationName")
      .Property<&TrackEntry::Duration>("duration")
      .Property<&TrackEntry::TrackIndex>("trackIndex")
      .Property<&TrackEntry::Loop>("loop")
      .Property<&TrackEntry::Time>("time")
      .Property<&TrackEntry::IsFinished>("isFinished")
      .Field<&TrackEntry::timeScale>("timeScale");

  // Class registers the component and its base, and BindTo then adds the playback members to the
  // result.
  Player<SkeletonGraphic>::BindTo(Class<SkeletonGraphic, Graphic>(engine, "SkeletonGraphic"));
  Player<WorldSkeleton>::BindTo(Class<WorldSkeleton, Renderer>(engine, "WorldSkeleton"));

  // These are bare fields, so assigning one only stores the value, and the follower has to pick it
  // up later by itself.
  Class<BoneFollower, Behaviour>(engine, "BoneFollower")
      .Field<&BoneFollower::skeleton>("skeleton")
      .Field<&BoneFollower::boneName>("boneName")
      .Field<&BoneFollower::followRotation>("followRotation");
}

}  // namespace brenix
