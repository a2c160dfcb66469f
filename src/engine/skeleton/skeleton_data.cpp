/*
 * Binds the fields of a skeleton description to their names, then resolves the names that bones,
 * slots and timelines use into list positions. Link must run after the lists are filled and before
 * a skeleton is built, since posing uses parentIndex, boneIndex and index without checking them.
 * It also stretches each animation's duration to cover its keys.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <map>

#include "engine/scene/fields.h"

namespace brenix {
namespace {

// Gives each name the position at which it was added, so names must be added in the order of their
// list, one for each element.
class NameIndex {
 public:
  explicit NameIndex(std::string_view kind) : kind_(kind) {}

  void Add(const std::string& name) {
    // The size is read before the insertion, so the first name gets 0. A name already present
    // inserts nothing and fails.
    if (!indexes_.emplace(name, indexes_.size()).second) Fail("there are two {}s named \"{}\"", kind_, name);
  }

  size_t Of(const std::string& name) const {
    const auto entry = indexes_.find(name);
    if (entry == indexes_.end()) Fail("the {} \"{}\" is used before it is defined", kind_, name);
    return entry->second;
  }

 private:
  std::string_view kind_;
  std::map<std::string, size_t> indexes_;
};

template <class Key>
void CoverKeys(SkeletonAnimation& animation, const std::vector<Key>& keys) {
  float time = 0;
  for (const Key& key : keys) {
    // Written as a negated >= so that a time that is not a number fails too. Starting from 0 rules
    // out negative times; equal times pass, so 0, 1, 1 is accepted and 0, 2, 1 is not.
    if (!(key.time >= time)) Fail("the animation \"{}\" has a key out of order, at {}", animation.name, key.time);
    time = key.time;
  }
  // A longer duration from the file is kept: 2 with a last key at 1.5 stays 2, but with a last key
  // at 3 becomes 3.
  animation.duration = std::max(animation.duration, time);
}

template <class Key>
void LinkTimelines(SkeletonAnimation& animation, std::vector<Timeline<Key>>& timelines, const NameIndex& targets) {
  for (Timeline<Key>& timeline : timelines) {
    timeline.index = targets.Of(timeline.name);
    CoverKeys(animation, timeline.keys);
  }
}

}  // namespace

void BoneData::Fields(FieldList& fields) {
  fields("name", name);
  fields("parent", parent);
  fields("position", setup.position);
  fields("rotation", setup.rotation);
  fields("scale", setup.scale);
}

void SlotData::Fields(FieldList& fields) {
  fields("name", name);
  fields("bone", bone);
  fields("sprite", sprite);
  fields("color", color);
  fields("offset", offset);
  fields("size", size);
}

void BoneKey::Fields(FieldList& fields) {
  fields("time", time);
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
}

void SlotKey::Fields(FieldList& fields) {
  fields("time", time);
  fields("color", color);
  fields("sprite", sprite);
}

void EventKey::Fields(FieldList& fields) {
  fields("time", time);
  fields("name", name);
}

template <class Key>
void Timeline<Key>::Fields(FieldList& fields) {
  fields("name", name);
  fields("keys", keys);
}

void SkeletonAnimation::Fields(FieldList& fields) {
  fields("name", name);
  fields("duration", duration);
  fields("bones", bones);
  fields("slots", slots);
  fields("events", events);
}

void SkeletonData::Fields(FieldList& fields) {
  fields("bones", bones);
  fields("slots", slots);
  fields("animations", animations);
}

void SkeletonData::Link() {
  NameIndex boneNames("bone"), slotNames("slot"), animationNames("animation");
  for (BoneData& bone : bones) {
    // Looked up before the bone itself is added, so a bone cannot be its own parent and parents
    // come first. Skeleton::PlaceBones depends on that order.
    if (!bone.parent.empty()) bone.parentIndex = boneNames.Of(bone.parent);
    boneNames.Add(bone.name);
  }
  for (SlotData& slot : slots) {
    slot.boneIndex = boneNames.Of(slot.bone);
    slotNames.Add(slot.name);
  }
  for (SkeletonAnimation& animation : animations) {
    animationNames.Add(animation.name);
    LinkTimelines(animation, animation.bones, boneNames);
    LinkTimelines(animation, animation.slots, slotNames);
    CoverKeys(animation, animation.events);
  }
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
  // Points into the vector, so it holds only while the list of animations is left unchanged.
  return found == animations.end() ? nullptr : &*found;
}

const SkeletonAnimation& SkeletonData::AnimationNamed(std::string_view name) const {
  const SkeletonAnimation* animation = FindAnimation(name);
  if (!animation) Fail("the skeleton \"{}\" has no animation \"{}\"", Name(), name);
  return *animation;
}

}  // namespace brenix
