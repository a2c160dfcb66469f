// The cells of one column, end to end in one block: far smaller than a string each, and so quicker to reach.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brenix {

class TextColumn {
 public:
  template <class Texts>
  explicit TextColumn(const Texts& cells) {
    starts_.reserve(cells.size() + 1);
    starts_.push_back(0);
    for (const std::string& cell : cells) {
      text_ += cell;
      starts_.push_back(static_cast<uint32_t>(text_.size()));
    }
    text_.shrink_to_fit();
  }

  size_t Size() const { return starts_.size() - 1; }
  std::string_view operator[](size_t row) const {
    return {text_.data() + starts_[row], starts_[row + 1] - starts_[row]};
  }

 private:
  std::string text_;
  // One more than there are cells.
  std::vector<uint32_t> starts_;
};

}  // namespace brenix
