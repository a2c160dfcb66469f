// Shows one record of the grid on its parent, and passes on the clicks of the buttons inside it. The grid, or its
// scroll list, decides when a slot is bound, unbound and recycled.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "widgets/controls/debounce.h"
#include "widgets/list/item_data.h"

namespace brenix {

struct FuncRec;
class UIItemGrid;

class ItemSlot : public Behaviour {
 public:
  // In real seconds, between two clicks on this slot.
  static constexpr double Click_Interval = 0.3;

  // The one on its parent or, away from any, the last that it had.
  UIItemGrid* Grid();
  // The value that it was last bound to.
  const Value& Data() const { return data_; }
  // Null when its index is outside the shown list.
  ItemDataPtr GetItemData();

  // The view fills the slot when the call queue gets to it, or at once. An index outside the shown list hides the slot.
  void BindValue(int index);
  void BindValueImmediately(int index);
  // Has the view fill the slot with the first of `objs`.
  virtual void OnReset(const ValueList& objs);
  void UnBindValue();
  // Forgets its index, its grid and its value.
  void Reset();
  // Lets go of its record without telling the view, and drops a filling that is still waiting.
  void Release();

  void OnBtnClick(SceneObject* sender);

  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool isSelected);
  // These two only switch the marker.
  void OnSelected() { ShowMarker(true); }
  void UnSelected() { ShowMarker(false); }

  // Null when there is none.
  Component* GetComponentAtPath(const std::string& childPath, const std::string& componentType) const;
  SceneObject* GetGameObjectAtPath(const std::string& childPath) const;

  void Fields(FieldList& fields) override;

  int m_index = -1;
  // The filling that waits in the call queue.
  std::shared_ptr<FuncRec> func;
  Handle<SceneObject> m_SelectSprite;

 protected:
  void OnCreate() override { AddBaseScript(); }
  void OnDisable() override { CancelFilling(); }
  void OnDestroy() override;

  // Gives the lists inside the slot their grids.
  virtual void AddBaseScript();
  void AttachEventListener();

 private:
  friend class UIItemGrid;

  // Null, and the slot hidden, when there is no such record.
  ItemDataPtr TakeRecord(int index);
  void Link(const ItemDataPtr& record);
  void CancelFilling();
  void DetachEventListener();
  void ShowMarker(bool shown) const;

  Handle<UIItemGrid> grid_;
  Handle<ItemData> record_;
  Value data_;
  Debounce clicks_;
  bool isSelected_ = false;
};

}  // namespace brenix
