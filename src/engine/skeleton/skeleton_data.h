// What a ".skeleton" file describes: bones, the sprites that hang on them, and animations. An asset, shared by all the
// skeletons made from it. docs/drawing.md describes the file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace brenix {

class FieldList;

// Relative to the parent bone.
struct BonePose {
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
};

struct BoneData {
  void Fields(FieldList& fields);

  std::string name;
  // An earlier bone; empty for a root.
  std::string parent;
  BonePose setup;
  std::optional<size_t> parentIndex;
};

struct SlotData {
  void Fields(FieldList& fields);

  std::string name;
  std::string bone;
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  // Of the sprite's pivot from the bone.
  Vec2 offset{0};
  // The sprite's own when absent.
  std::optional<Vec2> size;
  size_t boneIndex = 0;
};

// A key sets only the values that it names. Numbers and colours run evenly from key to key; a sprite switches.
struct BoneKey {
  void Fields(FieldList& fields);

  float time = 0;
  std::optional<Vec2> position;
  std::optional<float> rotation;
  std::optional<Vec2> scale;
};

struct SlotKey {
  void Fields(FieldList& fields);

  float time = 0;
  std::optional<Color> color;
  std::shared_ptr<Sprite> sprite;
};

struct EventKey {
  void Fields(FieldList& fields);

  float time = 0;
  std::string name;
};

// The keys of the bone or slot of that name, in order of time.
template <class Key>
struct Timeline {
  void Fields(FieldList& fields);

  std::string name;
  std::vector<Key> keys;
  size_t index = 0;
};

struct SkeletonAnimation {
  void Fields(FieldList& fields);

  std::string name;
  // At least the time of the last key.
  float duration = 0;
  std::vector<Timeline<BoneKey>> bones;
  std::vector<Timeline<SlotKey>> slots;
  std::vector<EventKey> events;
};

class SkeletonData : public Asset {
 public:
  void Fields(FieldList& fields);
  // Turns names into indexes once the lists are filled. Fails on a name that is unknown or used twice, and on keys
  // that are out of order.
  void Link();

  // Null when there is none of that name.
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  // Fails when there is none.
  const SkeletonAnimation& AnimationNamed(std::string_view name) const;

  std::vector<BoneData> bones;
  // Back to front.
  std::vector<SlotData> slots;
  std::vector<SkeletonAnimation> animations;
};

}  // namespace brenix
