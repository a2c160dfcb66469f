// One entry of a list, shared by its grid and by scripts. It keeps its selection while no slot shows it.
#pragma once

#include <memory>
#include <utility>

#include "engine/base/value.h"

namespace brenix {

class ItemSlot;

class ItemData : public Object {
 public:
  ItemData(Value data, bool isSelected) : data(std::move(data)), isSelected_(isSelected) {}

  bool IsSelected() const { return isSelected_; }
  // An active slot that shows the record follows.
  void SetIsSelected(bool isSelected);

  Handle<ItemSlot> itemSlot;
  Value data;

 private:
  bool isSelected_;
};

using ItemDataPtr = std::shared_ptr<ItemData>;

}  // namespace brenix
