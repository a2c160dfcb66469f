/*
 * Stores the selection before telling the slot; an inactive slot takes it over when it is next
 * bound.
 */
#include "widgets/list/item_data.h"

#include "widgets/list/item_slot.h"

namespace brenix {

void ItemData::SetIsSelected(bool isSelected) {
  if (isSelected_ == isSelected) return;
  isSelected_ = isSelected;
  if (itemSlot && itemSlot->Owner().ActiveSelf()) itemSlot->SetIsSelected(isSelected);
}

}  // namespace brenix
