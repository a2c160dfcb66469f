/*
 * Holds a grid's item records and carries changes over to the slots that show them. baseData_ is
 * the full list and DataProvider the shown one; they share their records, so a value or selection
 * set through one is seen through the other. A refresh fills the lists first and then the slots,
 * through the scroll list above the grid if there is one, or else as plain children. Binding and
 * clicks are handed on to the view, whose hooks may change lists or destroy slots, so several
 * methods look again after such a call.
 */
#include "widgets/list/ui_item_grid.h"

#include <algorithm>

#include "content/cache/object_cache.h"
#include "engine/base/strings.h"
#include "widgets/list/scroll_rect_brenix.h"

namespace brenix {
namespace {

const RegisterComponent<UIItemGrid> kRegistered;

ItemDataPtr NewRecord(const Value& data) { return std::make_shared<ItemData>(data, /*isSelected=*/false); }

}  // namespace

// The list is looked for on the grandparent, above the viewport. A miss is not remembered, so a
// grid that is put under a list later still finds it.
ScrollRectBrenix* UIItemGrid::ScrollRect() {
  if (!scrollRect_) {
    const Transform* viewport = GetTransform().Parent();
    if (viewport && viewport->Parent()) scrollRect_ = viewport->Parent()->Owner().GetComponent<ScrollRectBrenix>();
  }
  return scrollRect_.Get();
}

// Outside the shown list the answer is null, and AddItemSlot counts on that: with 5 items shown,
// index 5 finds no record to displace, so the new one goes last.
ItemDataPtr UIItemGrid::GetItemDataByIndex(int index) const {
  return index >= 0 && index < ShownCount() ? DataProvider[index] : nullptr;
}

ItemDataPtr UIItemGrid::GetItemDataByData(const Value& val) const {
  if (val.IsNothing()) return nullptr;
  // Among records with equal data the first one is found.
  const auto found = std::ranges::find(baseData_, val, &ItemData::data);
  return found == baseData_.end() ? nullptr : *found;
}

std::vector<ItemSlot*> UIItemGrid::GetAllItems() const { return Owner().GetComponentsInChildren<ItemSlot>(); }

// Takes direct children only, unlike GetAllItems, because RefreshSlots uses a slot's place in this
// vector as its item's position.
std::vector<ItemSlot*> UIItemGrid::getListComponentsInChildren() const {
  std::vector<ItemSlot*> slots;
  for (const Transform* child : GetTransform().Children()) {
    if (auto* slot = child->Owner().GetComponent<ItemSlot>()) slots.push_back(slot);
  }
  return slots;
}

void UIItemGrid::RefreshItemSlots(const ValueList& objs, SceneObject* view, const std::string& itemName,
                                  bool isMultiSelect, int startIndex) {
  // The view has to be known before Refresh, which may bind slots at once.
  viewBase = view ? dynamic_cast<Component*>(view->GetComponent<ItemGridView>()) : nullptr;
  multiSelect = isMultiSelect;
  RefreshBaseData(objs);
  DataProvider = baseData_;
  Refresh(itemName, startIndex);
}

void UIItemGrid::ScreenItemSlots(const ValueList& objs, const std::string& itemName, bool isMultiSelect,
                                 int startIndex) {
  multiSelect = isMultiSelect;
  DataProvider.clear();
  // The order is that of objs, and values that the full list lacks are left out: from A, B, C, D,
  // asking for D, X, B shows D, B. The records are reused, so they keep their selection.
  for (const Value& wanted : objs) {
    if (ItemDataPtr record = GetItemDataByData(wanted)) DataProvider.push_back(std::move(record));
  }
  Refresh(itemName, startIndex);
}

void UIItemGrid::RefreshBaseData(const ValueList& objs) {
  baseData_.clear();
  for (const Value& data : objs) baseData_.push_back(NewRecord(data));
}

// Gives new values to the slots that are there. The scroll list is neither refilled nor told a new
// count, so it keeps its place.
void UIItemGrid::RefreshData(const ValueList& objs) {
  RefreshBaseData(objs);
  DataProvider = baseData_;
  ReBindData();
}

// The slots of a nested grid count in that grid's list, not in this one.
void UIItemGrid::ReBindData() {
  for (ItemSlot* slot : GetAllItems()) {
    const ItemDataPtr record = slot->IsAlive() && slot->Grid() == this ? slot->GetItemData() : nullptr;
    if (!record) continue;
    // The link comes first, since Refill reaches the slot through its record, and after
    // RefreshData the records are new.
    slot->Link(record);
    Refill(*record, record->data);
  }
}

void UIItemGrid::SingleRefreshSlot(const Value& val) {
  const ItemDataPtr record = GetItemDataByData(val);
  if (record && std::ranges::find(DataProvider, record) != DataProvider.end()) Refill(*record, val);
}

void UIItemGrid::RefreshSlot(const Value& val, int index) {
  if (const ItemDataPtr record = GetItemDataByIndex(index)) Refill(*record, val);
}

void UIItemGrid::RefreshSlots(int targetCount, const std::string& viewName) {
  if (viewName.empty()) return;
  const std::vector<ItemSlot*> existing = getListComponentsInChildren();
  const int existingCount = static_cast<int>(existing.size());
  // Only the slot is forgotten. mSelectIndex stays, and selects whichever slot is bound at that
  // position below.
  mSelect = nullptr;
  // Surplus slots are bound too: with 3 items and 5 slots, positions 3 and 4 have no record.
  for (int position = 0; position < std::max(targetCount, existingCount) && IsAlive(); ++position) {
    const Handle slot = position < existingCount ? existing[position]
                        : View()                 ? CreateItemSlot(viewName, &GetTransform())
                                                 : nullptr;
    // A slot that cannot be made ends the filling, while an existing one that has died is passed
    // over.
    if (!slot && position >= existingCount) return;
    if (slot) slot->Owner().SetActive(true);
    if (slot) slot->BindValueImmediately(position);
    if (slot && position == mSelectIndex) {
      mSelect = slot;
      slot->SetIsSelected(true);
    }
  }
}

ItemSlot* UIItemGrid::CreateItemSlot(const std::string& itemName, Transform* contentTF) {
  // For "lists.mail.Row" the template is "Row".
  const std::string templateName(AfterLast(itemName, '.'));
  SceneObject* clone = ObjectCache::instance().CreateObject(templateName, /*createActive=*/true, contentTF);
  if (!clone) return nullptr;
  clone->SetName(templateName);
  LayoutRect& rect = clone->GetLayoutRect();
  // An object from the cache may still have the placement of its last use.
  rect.SetLocalPosition(Vec3(0));
  rect.SetLocalRotation(kNoRotation);
  rect.SetLocalScale(Vec3(1));
  return &clone->GetOrAddComponent<ItemSlot>();
}

void UIItemGrid::RemoveItemSlot(int index) {
  const Handle list = ScrollRect();
  const ItemDataPtr record = GetItemDataByIndex(index);
  if (!list || !record) return;
  // The slot is dropped while its record is still in the lists, so that unbinding finds the data
  // in place.
  list->RemoveItemSlot(index);
  // The unbind hook may have changed the lists.
  if (GetItemDataByIndex(index) != record) return;
  DataProvider.erase(DataProvider.begin() + index);
  std::erase(baseData_, record);
  if (list) list->NewItemSlot(ScrollRectBrenix::kEitherEnd);
}

void UIItemGrid::AddItemSlot(int index, const Value& data) {
  ScrollRectBrenix* list = ScrollRect();
  if (!list || index < 0 || index > ShownCount()) return;
  // In the full list it goes before the record that it displaces, or last.
  const auto inFullList = std::ranges::find(baseData_, GetItemDataByIndex(index));
  const ItemDataPtr record = NewRecord(data);
  // Both lists take the record before the scroll list hears of it, because NewItemSlot binds the
  // new slot to this index straight away.
  baseData_.insert(inFullList, record);
  DataProvider.insert(DataProvider.begin() + index, record);
  // After a success the window gives up a row at one end, so that repeated adding does not make it
  // grow. After a failure the record is taken out again.
  list->NewItemSlot(index) ? list->RemoveItemSlot(ScrollRectBrenix::kEitherEnd) : Forget(record);
}

void UIItemGrid::AppendItemSlot(const Value& data) {
  ScrollRectBrenix* list = ScrollRect();
  if (!list) return;
  const ItemDataPtr record = NewRecord(data);
  baseData_.push_back(record);
  DataProvider.push_back(record);
  if (!list->AppendItemSlot()) Forget(record);
}

void UIItemGrid::SrollToCell(int index, float speed) {
  if (ScrollRectBrenix* list = ScrollRect()) list->SrollToCell(index, speed);
}

void UIItemGrid::SelectItemSlot(SceneObject& newGo) {
  auto* slot = newGo.GetComponent<ItemSlot>();
  // An object without a slot selects nothing, which in single selection clears the old choice.
  Select(slot ? slot->GetItemData() : nullptr, slot);
  if (!slot) return;
  slot->SetIsSelected(true);
  mSelectIndex = slot->m_index;
}

void UIItemGrid::SelectItemSlot(int index) {
  const ItemDataPtr record = GetItemDataByIndex(index);
  if (!record) return;
  // An item out of view has no slot, yet its record is still marked.
  Select(record, record->itemSlot.Get());
  mSelectIndex = index;
}

void UIItemGrid::SetAllCheckOff() {
  if (mSelect) {
    mSelect->SetIsSelected(false);
    mSelect = nullptr;
    mSelectIndex = kNoSelection;
  }
  // The count is read anew each time and the record is held, as a change of selection may alter
  // the list. Records that are screened out keep their mark.
  for (int index = 0; index < ShownCount(); ++index) {
    if (const ItemDataPtr record = DataProvider[index]) record->SetIsSelected(false);
  }
}

void UIItemGrid::BindValue(ItemSlot& itemSlot, const Value& val) {
  if (ItemGridView* view = View()) view->BindValueItemSlot(itemSlot, val);
}

void UIItemGrid::UnBindValue(ItemSlot& itemSlot) {
  if (ItemGridView* view = View()) view->UnBindValueItemSlot(itemSlot);
}

void UIItemGrid::ItemButtonClick(SceneObject& sender, ItemSlot& slot) {
  if (ItemGridView* view = View()) view->OnItemButtonClick(sender, slot, *this);
}

void UIItemGrid::ClearItems() {
  // A copy, since destroying a child changes the list of children. The item records stay, unlike
  // in Reset.
  const std::vector<Transform*> children = GetTransform().Children();
  std::for_each(children.rbegin(), children.rend(), [](const Transform* child) { child->Owner().DestroyNow(); });
}

void UIItemGrid::Reset() {
  for (ItemSlot* slot : Owner().GetComponentsInChildren<ItemSlot>(/*includeInactive=*/true)) {
    // A nested grid shares its object with the slot that it lies in, which is not its to give away.
    if (!slot->IsAlive() || &slot->Owner() == &Owner()) continue;
    slot->Reset();
    ObjectCache::instance().Recycle(&slot->Owner());
  }
  baseData_.clear();
  DataProvider.clear();
}

void UIItemGrid::Refresh(const std::string& itemName, int startIndex) {
  ScrollRectBrenix* list = ScrollRect();
  // Without a scroll list every item gets a slot, and startIndex has no use.
  list ? list->RefreshItemSlots(ShownCount(), itemName, startIndex) : RefreshSlots(ShownCount(), itemName);
}

void UIItemGrid::Forget(const ItemDataPtr& record) {
  std::erase(baseData_, record);
  std::erase(DataProvider, record);
}

// A filling that still waits would bring the old value back.
void UIItemGrid::Refill(ItemData& record, const Value& val) {
  // ReBindData passes the record's own data as val, so a copy is made before the old value is
  // overwritten.
  record.data = Value(val);
  if (!record.itemSlot) return;
  record.itemSlot->CancelFilling();
  record.itemSlot->OnReset(ValueList(1, record.data));
}

// Clearing comes before marking, or choosing the selected item again would leave it unselected.
// The old record is cleared apart from the old slot, which may by now show another item.
void UIItemGrid::Select(const ItemDataPtr& record, ItemSlot* slot) {
  if (!multiSelect) {
    if (mSelect) mSelect->SetIsSelected(false);
    if (selectedRecord_) selectedRecord_->SetIsSelected(false);
  }
  if (record) record->SetIsSelected(true);
  selectedRecord_ = record.get();
  mSelect = slot;
}

}  // namespace brenix
