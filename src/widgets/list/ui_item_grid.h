// Turns a list of script values into item slots under its object. It holds the full list of records, the part of it
// that is shown, and the selection. As the content of a scroll list it leaves the slots to that list; otherwise it has
// one slot for each shown record.
#pragma once

#include <string>
#include <vector>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"
#include "widgets/list/item_grid_view.h"
#include "widgets/list/item_slot.h"

namespace brenix {

class ScrollRectBrenix;

class UIItemGrid : public Behaviour {
 public:
  using ItemShownDelegate = Delegate<void(ItemSlot* slot)>;

  static constexpr int kNoSelection = -1;

  // The one on the grid's grandparent, the viewport lying between them. Null when there is none.
  ScrollRectBrenix* ScrollRect();
  // In the shown list, and in the full one. Null when there is none.
  ItemDataPtr GetItemDataByIndex(int index) const;
  ItemDataPtr GetItemDataByData(const Value& val) const;
  // The active slots of the whole subtree, and the grid's own, active or not.
  std::vector<ItemSlot*> GetAllItems() const;
  std::vector<ItemSlot*> getListComponentsInChildren() const;

  // Replaces both lists, and shows them in slots made from the cached template `itemName`.
  void RefreshItemSlots(const ValueList& objs, SceneObject* view, const std::string& itemName, bool isMultiSelect,
                        int startIndex);
  // Shows those records of the full list that `objs` names, in that order.
  void ScreenItemSlots(const ValueList& objs, const std::string& itemName, bool isMultiSelect, int startIndex);
  // Replaces the full list only.
  void RefreshBaseData(const ValueList& objs);
  // Replaces both lists and fills the slots that there are again.
  void RefreshData(const ValueList& objs);
  void ReBindData();
  void SingleRefreshSlot(const Value& val);
  void RefreshSlot(const Value& val, int index);
  // Without a scroll list: one slot for each of `targetCount` records, and the surplus hidden.
  void RefreshSlots(int targetCount, const std::string& viewName);
  // Null when the template is not cached.
  ItemSlot* CreateItemSlot(const std::string& itemName, Transform* contentTF);

  // These need a scroll list. Indexes count in the shown list.
  void RemoveItemSlot(int index);
  void AddItemSlot(int index, const Value& data);
  void AppendItemSlot(const Value& data);
  void SrollToCell(int index, float speed);

  void SelectItemSlot(SceneObject& newGo);
  void SelectItemSlot(int index);
  void SetAllCheckOff();

  // From the slots to the view.
  void BindValue(ItemSlot& itemSlot, const Value& val);
  void UnBindValue(ItemSlot& itemSlot);
  void ItemButtonClick(SceneObject& sender, ItemSlot& slot);

  // Lays the items out unseen, then moves the grid so that their centre lies at a world position.
  void AlignItemsToCenter(Vec3 center, ActionDelegate onFinished);
  Vec3 GetItemsCenter() const;
  // With a callback, the reveal pauses after each item until it is resumed.
  void ShowItemsOneByOne(const ItemShownDelegate& onItemShown);
  void ResumeShowItemSequence(const ItemShownDelegate& onItemShown);

  // Destroys all children.
  void ClearItems();
  // Gives all slots back to the object cache, and empties both lists.
  void Reset();

  // Counts only when it is an ItemGridView.
  Handle<Component> viewBase;
  bool multiSelect = false;
  // The shown list.
  std::vector<ItemDataPtr> DataProvider;
  Handle<ItemSlot> mSelect;
  int mSelectIndex = kNoSelection;

 private:
  ItemGridView* View() const { return dynamic_cast<ItemGridView*>(viewBase.Get()); }
  int ShownCount() const { return static_cast<int>(DataProvider.size()); }
  void Refresh(const std::string& itemName, int startIndex);
  void Forget(const ItemDataPtr& record);
  static void Refill(ItemData& record, const Value& val);
  void Select(const ItemDataPtr& record, ItemSlot* slot);
  Routine AlignAfterLayout(Vec3 center, ActionDelegate onFinished);

  Handle<ScrollRectBrenix> scrollRect_;
  std::vector<ItemDataPtr> baseData_;
  Handle<ItemData> selectedRecord_;
  int currentShownItemIndex_ = 0;
};

}  // namespace brenix
