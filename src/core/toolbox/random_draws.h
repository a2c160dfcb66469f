// Random draws by weight.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/value.h"

namespace brenix {

// Built once and drawn from many times. A negative weight is logged, and counts all the same.
class Pond : public Object {
 public:
  explicit Pond(const std::vector<float>& weights);

  // An index, never one whose weight is 0; or -1 when there is nothing to draw.
  int Draw() const;
  // The index that a point between 0 and the total falls on.
  int IndexAt(float point) const;

  // The running sums, from 0 to the total.
  const std::vector<float>& items() const { return items_; }

 private:
  std::vector<float> items_{0};
};

namespace Utility {

// Nothing when there are no objects; the last one when every weight is 0.
Value RandomObjectByWeight(const std::vector<std::pair<Value, float>>& weightInfo);

}  // namespace Utility
}  // namespace brenix
