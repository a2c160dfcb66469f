/*
 * Keeps the keys sorted by time with no two at the same time, and passes loaded keys through
 * AddKey as well, so that Evaluate can find its piece by binary search and never divides by a span
 * of zero.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/fields.h"

namespace brenix {

void AnimationCurve::Key::Fields(FieldList& fields) {
  fields("time", time);
  fields("value", value);
  fields("slopeIn", slopeIn);
  fields("slopeOut", slopeOut);
}

void AnimationCurve::AddKey(Key key) {
  if (!std::isfinite(key.time)) Fail("a key cannot be at the time {}", key.time);
  const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
  if (place != keys_.end() && place->time == key.time) {
    *place = key;
  } else {
    keys_.insert(place, key);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key strictly after the time. At exactly a key's time that key is `from`, t is 0 and
  // its value comes out unchanged.
  const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (to == keys_.begin()) return to->value;
  const auto from = std::prev(to);
  if (to == keys_.end()) return from->value;

  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  const float rest = 1 - t;
  // The first part eases between the two values with level ends; the second adds the slopes and
  // vanishes at both keys.
  return Lerp(from->value, to->value, t * t * (3 - 2 * t)) +
         span * t * rest * (rest * from->slopeOut - t * to->slopeIn);
}

void AnimationCurve::Fields(FieldList& fields) {
  fields("keys", keys_);
  // A template may list them in any order.
  for (const Key& key : std::exchange(keys_, {})) AddKey(key);
}

}  // namespace brenix
