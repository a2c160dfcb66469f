// A number over time: smooth cubic pieces between keys, level before the first and after the last.
#pragma once

#include <vector>

#include "engine/base/object.h"

namespace brenix {

class FieldList;

class AnimationCurve : public Object {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    // In value per second, on arriving and on leaving.
    float slopeIn = 0;
    float slopeOut = 0;

    void Fields(FieldList& fields);
  };

  // Replaces a key of the same time.
  void AddKey(Key key);
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  // 0 without keys.
  float Evaluate(float time) const;

  void Fields(FieldList& fields);

 private:
  std::vector<Key> keys_;  // By time.
};

}  // namespace brenix
