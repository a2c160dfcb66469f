// What a grid needs from the view that it belongs to, which is a component.
#pragma once

namespace brenix {

class ItemSlot;
class SceneObject;
class UIItemGrid;
class Value;

class ItemGridView {
 public:
  virtual void BindValueItemSlot(ItemSlot& slot, const Value& val) = 0;
  virtual void UnBindValueItemSlot(ItemSlot& slot) = 0;
  // `sender` is the object of a button inside the slot.
  virtual void OnItemButtonClick(SceneObject& sender, ItemSlot& slot, UIItemGrid& grid) = 0;

 protected:
  ~ItemGridView() = default;
};

}  // namespace brenix
