// Records, slots and grids.
#include "bindings/areas.h"
#include "core/work/allocator_queue.h"
#include "widgets/engine_helper_widgets.h"
#include "widgets/list/scroll_rect_brenix.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {

// Gives scripts the three list types and the helper that adds a grid. Names are spelled exactly as
// scripts look them up, so an odd spelling such as SrollToCell has to stay. Small lambdas stand in
// where the signature that scripts use differs from the C++ one.
void BindLists(const LuaTable& library) {
  // Scripts can build one from a value and a flag. IsSelected goes through its setter, so a write
  // runs SetIsSelected, whereas itemSlot and data are bound straight to the members.
  Class<ItemData>(library, "ItemData")
      .Constructor<Value, bool>()
      .Property<&ItemData::IsSelected, &ItemData::SetIsSelected>("IsSelected")
      .Field<&ItemData::itemSlot>("itemSlot")
      .Field<&ItemData::data>("data");

  // GetGameObjectAtPath takes a component type after the path and drops it, because the C++ method
  // needs the path alone. The grid and the data are bound with a getter and no setter; m_index,
  // func and m_SelectSprite are bound as fields.
  Class<ItemSlot, Behaviour>(library, "ItemSlot")
      .Method<&ItemSlot::GetItemData>("GetItemData")
      .Method<&ItemSlot::BindValue>("BindValue")
      .Method<&ItemSlot::BindValueImmediately>("BindValueImmediately")
      .Method<&ItemSlot::OnReset>("OnReset")
      .Method<&ItemSlot::UnBindValue>("UnBindValue")
      .Method<&ItemSlot::Reset>("Reset")
      .Method<&ItemSlot::OnBtnClick>("OnBtnClick")
      .Method<&ItemSlot::OnSelected>("OnSelected")
      .Method<&ItemSlot::UnSelected>("UnSelected")
      .Method<&ItemSlot::GetComponentAtPath>("GetComponentAtPath")
      .Method("GetGameObjectAtPath", [](const ItemSlot& slot, const std::string& childPath,
                                        const Value& /*componentType*/) { return slot.GetGameObjectAtPath(childPath); })
      .Property<&ItemSlot::Grid>("m_grid")
      .Property<&ItemSlot::Data>("m_data")
      .Property<&ItemSlot::IsSelected, &ItemSlot::SetIsSelected>("IsSelected")
      .Field<&ItemSlot::m_index>("m_index")
      .Field<&ItemSlot::func>("func")
      .Field<&ItemSlot::m_SelectSprite>("m_SelectSprite");

  // ScreenItemSlots accepts a view as its second argument and ignores it, so the item name must
  // stay third. SelectItemSlot is registered twice, and the two forms differ only in taking an
  // object or an index. mSelect and SelectItem name one member, as do mSelectIndex and
  // SelectIndex, so a write through either name shows through the other.
  Class<UIItemGrid, Behaviour>(library, "UIItemGrid")
      .Method<&UIItemGrid::GetItemDataByIndex>("GetItemDataByIndex")
      .Method<&UIItemGrid::GetItemDataByData>("GetItemDataByData")
      .Method("GetAllItems",
              [](const UIItemGrid& grid) {
                // A local list, which can therefore be moved into the result below instead of
                // being copied.
                auto slots = grid.GetAllItems();
                // A grid without slots gives no value instead of an empty list: three slots give a
                // list of three, none gives nullopt. Scripts that test for the missing value
                // depend on this.
                return slots.empty() ? std::nullopt : std::optional(std::move(slots));
              })
      .Method<&UIItemGrid::getListComponentsInChildren>("getListComponentsInChildren")
      .Method<&UIItemGrid::RefreshItemSlots>("RefreshItemSlots")
      .Method("ScreenItemSlots",
              [](UIItemGrid& grid, const ValueList& objs, const Value& /*view*/, const std::string& itemName,
                 bool multiSelect, int startIndex) { grid.ScreenItemSlots(objs, itemName, multiSelect, startIndex); })
      .Method<&UIItemGrid::RefreshBaseData>("RefreshBaseData")
      .Method<&UIItemGrid::RefreshData>("RefreshData")
      .Method<&UIItemGrid::ReBindData>("ReBindData")
      .Method<&UIItemGrid::SingleRefreshSlot>("SingleRefreshSlot")
      .Method<&UIItemGrid::RefreshSlot>("RefreshSlot")
      .Method<&UIItemGrid::RefreshSlots>("RefreshSlots")
      .Method<&UIItemGrid::CreateItemSlot>("CreateItemSlot")
      .Method<&UIItemGrid::RemoveItemSlot>("RemoveItemSlot")
      .Method<&UIItemGrid::AddItemSlot>("AddItemSlot")
      .Method<&UIItemGrid::AppendItemSlot>("AppendItemSlot")
      .Method<&UIItemGrid::SrollToCell>("SrollToCell")
      .Method("SelectItemSlot", [](UIItemGrid& grid, SceneObject& newGo) { grid.SelectItemSlot(newGo); })
      .Method("SelectItemSlot", [](UIItemGrid& grid, int index) { grid.SelectItemSlot(index); })
      .Method<&UIItemGrid::SetAllCheckOff>("SetAllCheckOff")
      .Method<&UIItemGrid::BindValue>("BindValue")
      .Method<&UIItemGrid::UnBindValue>("UnBindValue")
      .Method<&UIItemGrid::ItemButtonClick>("ItemButtonClick")
      .Method<&UIItemGrid::AlignItemsToCenter>("AlignItemsToCenter")
      .Method<&UIItemGrid::GetItemsCenter>("GetItemsCenter")
      .Method<&UIItemGrid::ShowItemsOneByOne>("ShowItemsOneByOne")
      .Method<&UIItemGrid::ResumeShowItemSequence>("ResumeShowItemSequence")
      .Method<&UIItemGrid::ClearItems>("ClearItems")
      .Method<&UIItemGrid::Reset>("Reset")
      .Property<&UIItemGrid::ScrollRect>("m_scrollRect")
      .Field<&UIItemGrid::viewBase>("viewBase")
      .Field<&UIItemGrid::multiSelect>("multiSelect")
      .Field<&UIItemGrid::DataProvider>("DataProvider")
      .Field<&UIItemGrid::mSelect>("mSelect")
      .Field<&UIItemGrid::mSelect>("SelectItem")
      .Field<&UIItemGrid::mSelectIndex>("mSelectIndex")
      .Field<&UIItemGrid::mSelectIndex>("SelectIndex");
  // A free-standing function filed under a table name, with no object behind it.
  Toolbox(library, "EngineHelper").Static<&EngineHelper::AddUIItemGrid>("AddUIItemGrid");
}

}  // namespace brenix
