/*
 * Turns animation keys into bone matrices, and those into quads. Posing writes the local pose of
 * bones and the sprite and colour of slots; PlaceBones then multiplies the poses down the
 * hierarchy, and AddToMesh reads the results. Bones and slots run parallel to the lists in the
 * shared data, so one index serves both. Whatever changes a pose must call PlaceBones afterwards,
 * or the matrices stay those of the old pose.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/base/if_alive.h"

namespace brenix {
namespace {

// Before the first key that names the value, and after the last, that key holds.
template <class Key, class T>
void Sample(const std::vector<Key>& keys, std::optional<T> Key::* channel, float time, T& value) {
  const Key* before = nullptr;
  for (const Key& key : keys) {
    if (!(key.*channel)) continue;
    if (key.time > time) {
      // The divisor is above zero, since before->time <= time < key.time. With 10 at time 1 and 30
      // at time 3, time 1.5 gives the fraction 0.5 / 2 = 0.25 and the value 15.
      value = before ? Lerp(*(before->*channel), *(key.*channel), (time - before->time) / (key.time - before->time))
                     : *(key.*channel);
      return;
    }
    before = &key;
  }
  if (before) value = *(before->*channel);
}

Mat4 ToMatrix(const BonePose& pose) {
  const float angle = glm::radians(pose.rotation);
  const Vec2 right(std::cos(angle), std::sin(angle));
  // Columns, so scale applies before rotation. A rotation of 90 with scale (2, 1) sends the x axis
  // to (0, 2) and the y axis to (-1, 0).
  return {Vec4(right * pose.scale.x, 0, 0), Vec4(Vec2(-right.y, right.x) * pose.scale.y, 0, 0), Vec4(0, 0, 1, 0),
          Vec4(pose.position, 0, 1)};
}

}  // namespace

float Bone::WorldRotation() const { return glm::degrees(std::atan2(toWorld_[0].y, toWorld_[0].x)); }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), slots_(data_->slots.size()) {
  for (const BoneData& bone : data_->bones) bones_.push_back(std::make_shared<Bone>(bone.name));
  SetToSetupPose();
}

std::shared_ptr<Bone> Skeleton::FindBone(std::string_view name) const {
  for (const auto& bone : bones_) {
    if (bone->Name() == name) return bone;
  }
  return nullptr;
}

void Skeleton::SetToSetupPose() {
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i]->pose_ = data_->bones[i].setup;
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i] = {data_->slots[i].sprite, data_->slots[i].color};
  PlaceBones();
}

void Skeleton::Pose(const SkeletonAnimation& animation, float time) {
  for (const Timeline<BoneKey>& timeline : animation.bones) {
    BonePose& pose = bones_[timeline.index]->pose_;
    Sample(timeline.keys, &BoneKey::position, time, pose.position);
    Sample(timeline.keys, &BoneKey::rotation, time, pose.rotation);
    Sample(timeline.keys, &BoneKey::scale, time, pose.scale);
  }
  for (const Timeline<SlotKey>& timeline : animation.slots) {
    Slot& slot = slots_[timeline.index];
    Sample(timeline.keys, &SlotKey::color, time, slot.color);
    const SlotKey* shown = nullptr;
    for (const SlotKey& key : timeline.keys) {
      // The first sprite key counts even before its time; later ones only once theirs has come.
      if (key.sprite && (!shown || key.time <= time)) shown = &key;
    }
    if (shown) slot.sprite = shown->sprite;
  }
  PlaceBones();
}

void Skeleton::PlaceBones() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Mat4 local = ToMatrix(bones_[i]->pose_);
    const auto parent = data_->bones[i].parentIndex;
    // The parent's matrix already belongs to this pose, because Link accepts only an earlier bone
    // as parent.
    bones_[i]->toWorld_ = parent ? bones_[*parent]->toWorld_ * local : local;
  }
}

void Skeleton::AddToMesh(Mesh& mesh, Color tint) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Sprite* sprite = IfAlive(slots_[i].sprite.get());
    if (!sprite) continue;
    const SlotData& slot = data_->slots[i];
    const Vec2 size = slot.size.value_or(sprite->GetRect().Size());
    // The pivot is a fraction of the size: size (100, 50), pivot (0.5, 0) and offset (0, 10) give
    // the corner (-50, 10).
    const Vec2 min = slot.offset - size * sprite->pivot;
    Quad quad = MakeQuad(Rect::Between(min, min + size), sprite->UvRect(), Color32::From(slots_[i].color * tint));
    for (Vertex& vertex : quad) vertex.position = bones_[slot.boneIndex]->toWorld_ * Vec4(vertex.position, 1);
    mesh.UseTexture(sprite->GetTexture());
    mesh.AddQuad(quad);
  }
}

}  // namespace brenix
