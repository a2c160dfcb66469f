/*
 * Draws by weight: the weights are laid end to end from 0 to their total, and the interval under a
 * random point wins. Pond keeps the running sums for repeated draws, while RandomObjectByWeight
 * adds them up on each call.
 */
#include "core/toolbox/random_draws.h"

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace brenix {

Pond::Pond(const std::vector<float>& weights) {
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] < 0) Log::Error("weight {} < 0", i);
    items_.push_back(items_.back() + weights[i]);
  }
}

int Pond::Draw() const { return IndexAt(Random::Range(0.0f, items_.back())); }

int Pond::IndexAt(float point) const {
  int lastWithWeight = -1;
  for (int i = 0; i + 1 < std::ssize(items_); ++i) {
    // Weights 2, 0 and 3 give the sums 0, 2, 2, 5. Point 2 falls on index 2, as the empty interval
    // of index 1 holds no point.
    if (items_[i] <= point && point < items_[i + 1]) return i;
    if (items_[i] < items_[i + 1]) lastWithWeight = i;
  }
  // The total itself can be drawn, and lies in no interval.
  return point >= items_.back() && items_.back() > 0 ? lastWithWeight : -1;
}

Value Utility::RandomObjectByWeight(const std::vector<std::pair<Value, float>>& weightInfo) {
  float total = 0;
  for (const auto& [object, weight] : weightInfo) total += weight;
  const float point = Random::Range(0.0f, total);

  Value picked;
  float start = 0;
  for (size_t i = 0; i < weightInfo.size(); ++i) {
    const float end = start + weightInfo[i].second;
    const bool isLast = i + 1 == weightInfo.size();
    // The last interval includes its end, so a draw of the total still picks something.
    if (start <= point && (point < end || (isLast && point == end))) picked = weightInfo[i].first;
    start = end;
  }
  return picked;
}

}  // namespace brenix
