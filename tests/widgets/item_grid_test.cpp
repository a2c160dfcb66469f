/*
 * Checks how an item grid binds records to slots, reuses and hides slots, selects, centres and
 * reveals them. Each ItemGrid test starts with five records in the flat grid. Lua snippets change
 * the grid, and the recording view tells what was bound (TakeCalls) or what the active slots show
 * (Shown). Bindings may be deferred, so frames must run before the calls are read.
 */
#include "engine/ui/canvas_group.h"
#include "tests/widgets/list_test.h"

namespace brenix {
namespace {

constexpr const char* kFlat = "shelf/flat";

class ItemGrid : public ListTest {
 protected:
  ItemGrid() { Run("flat:RefreshItemSlots({'a', 'b', 'c', 'd', 'e'}, view, 'UI.Cell', false, 0)"); }
};

TEST_F(ItemGrid, ReusesItsSlotsAndHidesTheSurplus) {
  EXPECT_EQ(TakeCalls(), "Cell a, Cell b, Cell c, Cell d, Cell e");
  Run("flat:ScreenItemSlots({'d', 'nobody', 'b'}, nil, 'Cell', false, 0)");
  EXPECT_EQ(Shown(kFlat), "d b");
  // 'a' has lost its slot, and must not write into it.
  Run("flat:GetItemDataByData('a').IsSelected = true flat:RefreshSlot('B', 1) flat:RefreshSlot('x', 2)");
  EXPECT_EQ(Shown(kFlat), "d B");
  // Two slots stay shown although the provider ends up with three records.
  Run("flat:RefreshData({1, 2, 3}) flat:AddItemSlot(0, 0) flat:RemoveItemSlot(0)");
  EXPECT_EQ(Shown(kFlat), "1 2");
  Run(R"lua(
    assert(#flat.DataProvider == 3)
    flat:RefreshBaseData(nil)
    flat:RefreshData(nil)
    flat:RefreshItemSlots(nil, view, 'Cell', false, 0)
    assert(flat:GetAllItems() == nil and #flat:getListComponentsInChildren() == 5)
    flat:Reset()
    assert(flat:GetAllItems() == nil and #flat.DataProvider == 0 and flat.transform.childCount == 0)
  )lua");
}

TEST_F(ItemGrid, ForwardsAClickOnceHoweverOftenTheSlotWasBoundAndNotTwiceInARow) {
  // Ten more bindings must not add ten more click handlers. The second tap comes 0.15 seconds
  // after the first and is swallowed.
  Run("for _ = 1, 10 do flat:ReBindData() end");
  TakeCalls();
  Tap("shelf/flat/Cell/buy");
  RunFor(0.15);
  Pointer::Tap(Part("shelf/flat/Cell/buy"));
  EXPECT_EQ(TakeCalls(), "flat buy a");
}

TEST_F(ItemGrid, RunsOnlyTheLatestDeferredBindingOfASlotThatIsStillShown) {
  TakeCalls();
  // The second BindValue on slot 1 replaces the first, so just record 4, the e, is bound. Hiding
  // slot 2 cancels its pending call. Index 5 lies past the five records, so slot 3 is hidden at
  // once and keeps the index but no data.
  Run(R"lua(
    local slots = flat:GetAllItems()
    slots[1]:BindValue(3) slots[1]:BindValue(4)
    slots[2]:BindValue(0) slots[2].sceneObject:SetActive(false)
    assert(slots[2].func == nil)
    slots[3]:BindValue(5)
    assert(not slots[3].sceneObject.activeSelf and slots[3].m_data == nil and slots[3].m_index == 5)
  )lua");
  RunFrames(2);
  EXPECT_EQ(TakeCalls(), "Cell e");
}

TEST_F(ItemGrid, ASingleSelectionMovesTheRecordsFlagWithIt) {
  // A slot can be chosen by index or by its object; 9 is out of range and leaves the third slot
  // selected.
  Run("flat:SelectItemSlot(1) flat:SelectItemSlot(flat:GetAllItems()[3].sceneObject) flat:SelectItemSlot(9)");
  Run("flat:RefreshSlots(5, 'Cell') assert(flat.SelectIndex == 2 and flat:GetItemDataByIndex(2).IsSelected)");
  EXPECT_EQ(Shown(kFlat), "a b c* d e");
  Run("flat.multiSelect = true flat:SelectItemSlot(4)");
  EXPECT_EQ(Shown(kFlat), "a b c* d e*");
  Run("flat:SetAllCheckOff() assert(flat.SelectIndex == -1)");
  EXPECT_EQ(Shown(kFlat), "a b c d e");

  Fill(50);
  // Record 0 has scrolled out of view when 49 is selected. It must still lose its flag, or it
  // would come back with a star.
  Run("grid:SelectItemSlot(0) list.verticalNormalizedPosition = 1 grid:SelectItemSlot(49)");
  EXPECT_EQ(Shown(), "46 47 48 49*");
  Run("list.verticalNormalizedPosition = 0");
  EXPECT_EQ(Shown(), "0 1 2 3");
}

TEST_F(ItemGrid, AGridInsideASlotKeepsItsOwnRecords) {
  SceneObject& outer = SceneObject::Create("Cell", &Part(kFlat).GetTransform());
  SceneObject::Create("inner", &outer.GetTransform()).AddComponent<GridLayoutGroup>();
  outer.AddComponent<ItemSlot>();
  outer.GetComponentInChildren<UIItemGrid>()->RefreshItemSlots({"x"}, root.Get(), "Cell", false, 0);
  TakeCalls();
  // The inner grid's record x must not be bound again when the outer grid refreshes.
  Run("flat:RefreshData({1})");
  EXPECT_EQ(TakeCalls(), "Cell 1");
}

TEST_F(ItemGrid, CentresItsItemsUnseen) {
  Run("flat:AlignItemsToCenter({x = 40, y = -70}, function() note('done') end)");
  EXPECT_EQ(Part<CanvasGroup>(kFlat).Alpha(), 0);
  RunFrames(4);
  EXPECT_EQ(TakeNotes(), "done");
  EXPECT_EQ(Part(kFlat).GetComponent<CanvasGroup>(), nullptr);
  // Three columns and two rows: the second item is half a cell above the centre.
  EXPECT_EQ(Vec2(Part(kFlat).GetTransform().GetChild(1).Position()), Vec2(40, -20));
}

TEST_F(ItemGrid, RevealsItsItemsOneByOne) {
  const auto hidden = [&] { return Part(kFlat).GetComponentsInChildren<CanvasGroup>().size(); };
  // The sequence halts after the first item until it is resumed, so four of the five items still
  // carry the CanvasGroup that hides them.
  Run("flat:ShowItemsOneByOne(function(slot) note(slot.m_data) end)");
  RunFor(1);
  EXPECT_EQ(TakeNotes(), "a");
  EXPECT_EQ(hidden(), 4u);
  Run("flat:ResumeShowItemSequence()");
  RunFor(1);
  EXPECT_EQ(hidden(), 0u);
  EXPECT_EQ(Part(kFlat).GetTransform().GetChild(4).LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace brenix
