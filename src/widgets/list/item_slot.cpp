/*
 * Binding links slot and record to each other, copies the selection and lets the grid's view fill
 * the slot. Queued or immediate, the filling goes through OnReset. The queued one is kept in func
 * so that disabling, releasing or destroying the slot can withdraw it.
 */
#include "widgets/list/item_slot.h"

#include <utility>

#include "core/work/allocator_queue.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "widgets/controls/button_brenix.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {
namespace {

const RegisterComponent<ItemSlot> kRegistered;

}  // namespace

UIItemGrid* ItemSlot::Grid() {
  const Transform* parent = GetTransform().Parent();
  // A parent without a grid leaves the remembered one in place, so a slot that was moved away can
  // still be unbound through it.
  if (auto* grid = parent ? parent->Owner().GetComponent<UIItemGrid>() : nullptr) grid_ = grid;
  return grid_.Get();
}

ItemDataPtr ItemSlot::GetItemData() {
  const UIItemGrid* grid = Grid();
  return grid ? grid->GetItemDataByIndex(m_index) : nullptr;
}

void ItemSlot::BindValue(int index) {
  const ItemDataPtr record = TakeRecord(index);
  if (!record) return;
  // Set now, so that Data() is right before the queue gets to the filling.
  data_ = record->data;
  func = AllocatorQueue::instance().Append(this, Bind<&ItemSlot::OnReset>(this), ValueList(1, data_));
}

void ItemSlot::BindValueImmediately(int index) {
  if (const ItemDataPtr record = TakeRecord(index)) OnReset(ValueList(1, record->data));
}

void ItemSlot::OnReset(const ValueList& objs) {
  const Value value = objs.empty() ? Value() : objs.front();
  data_ = value;
  if (UIItemGrid* grid = Grid()) grid->BindValue(*this, value);
  // The view may destroy the slot while filling it. Listening comes after the filling so that
  // buttons it has just added are covered too.
  if (IsAlive()) AttachEventListener();
}

void ItemSlot::UnBindValue() {
  Link(nullptr);
  if (UIItemGrid* grid = Grid()) grid->UnBindValue(*this);
}

void ItemSlot::Reset() {
  m_index = -1;
  grid_ = nullptr;
  data_ = {};
}

void ItemSlot::Release() {
  Link(nullptr);
  CancelFilling();
}

void ItemSlot::OnBtnClick(SceneObject* sender) {
  // A refused click does not restart the wait: after one accepted at 0 seconds, a click at 0.2 is
  // dropped and one at 0.4 passes.
  if (!clicks_.HasWaitedLongerThan(Click_Interval)) return;
  clicks_.Restart();
  if (UIItemGrid* grid = Grid(); grid && sender) grid->ItemButtonClick(*sender, *this);
}

void ItemSlot::SetIsSelected(bool isSelected) {
  // The marker is touched only on a change, so one switched by OnSelected or UnSelected stays when
  // the same state is set again.
  if (std::exchange(isSelected_, isSelected) != isSelected) ShowMarker(isSelected);
}

Component* ItemSlot::GetComponentAtPath(const std::string& childPath, const std::string& componentType) const {
  const SceneObject* child = GetGameObjectAtPath(childPath);
  const ComponentType* type = ComponentType::Find(componentType);
  return child && type ? child->GetComponent(*type) : nullptr;
}

SceneObject* ItemSlot::GetGameObjectAtPath(const std::string& childPath) const {
  const Transform* child = GetTransform().Find(childPath);
  return child ? &child->Owner() : nullptr;
}

void ItemSlot::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("m_SelectSprite", m_SelectSprite);
}

void ItemSlot::OnDestroy() {
  CancelFilling();
  DetachEventListener();
}

void ItemSlot::AddBaseScript() {
  for (const auto* layout : Owner().GetComponentsInChildren<GridLayoutGroup>(/*includeInactive=*/true)) {
    layout->Owner().GetOrAddComponent<UIItemGrid>();
  }
}

void ItemSlot::AttachEventListener() {
  const ButtonBrenix::ClickDelegate forward = Bind<&ItemSlot::OnBtnClick>(this);
  for (auto* button : Owner().GetComponentsInChildren<ButtonBrenix>(/*includeInactive=*/true)) {
    // Runs at every filling, so the listener is removed first; otherwise a rebound slot would
    // forward each click several times.
    button->onClick.RemoveListener(forward);
    button->onClick.AddListener(forward);
  }
}

ItemDataPtr ItemSlot::TakeRecord(int index) {
  m_index = index;
  ItemDataPtr record = GetItemData();
  Link(record);
  if (record) {
    SetIsSelected(record->IsSelected());
  } else {
    data_ = {};
    // Hiding an active slot also runs OnDisable, which drops a filling still waiting from an
    // earlier index.
    Owner().SetActive(false);
  }
  return record;
}

// A record that went on pointing at its former slot would write its value and its selection over another's.
void ItemSlot::Link(const ItemDataPtr& record) {
  // Another slot may have taken the record over by now, and its link must survive.
  if (record_ && record_->itemSlot == this) record_->itemSlot = nullptr;
  record_ = record.get();
  if (record) record->itemSlot = this;
}

void ItemSlot::CancelFilling() {
  // Emptied before the queue is asked, so a second call finds nothing left to remove.
  const auto waiting = std::exchange(func, nullptr);
  if (AllocatorQueue* queue = waiting ? AllocatorQueue::Existing() : nullptr) queue->Remove(waiting);
}

void ItemSlot::DetachEventListener() {
  for (auto* button : Owner().GetComponentsInChildren<ButtonBrenix>(/*includeInactive=*/true)) {
    button->onClick.RemoveListener(Bind<&ItemSlot::OnBtnClick>(this));
  }
}

void ItemSlot::ShowMarker(bool shown) const {
  if (m_SelectSprite) m_SelectSprite->SetActive(shown);
}

}  // namespace brenix
