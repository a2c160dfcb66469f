// A fixture with a flat grid and a scroll list of 400 by 400, whose slots are 100 by 100, and a view that records what
// it is told.
#pragma once

#include <map>

#include "engine/ui/layout/grid_layout_group.h"
#include "tests/widgets/widget_test.h"
#include "widgets/list/scroll_rect_brenix.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {

// Notes every call in order in calls, while painted keeps the last text bound to each slot.
// Unbinding leaves that text in place, so painted alone does not tell which slots are shown.
class RecordingView : public Behaviour, public ItemGridView {
 public:
  void BindValueItemSlot(ItemSlot& slot, const Value& val) override {
    painted[slot] = val.ToString();
    calls.push_back(slot.Name() + " " + val.ToString());
  }
  void UnBindValueItemSlot(ItemSlot& slot) override { calls.push_back("unbind " + slot.Data().ToString()); }
  void OnItemButtonClick(SceneObject& sender, ItemSlot& slot, UIItemGrid& grid) override {
    calls.push_back(grid.Name() + " " + sender.Name() + " " + slot.Data().ToString());
  }

  std::map<Handle<ItemSlot>, std::string> painted;
  std::vector<std::string> calls;
};

class ListTest : public WidgetTest {
 protected:
  ListTest() {
    // With slots of 100, the shelf takes three columns in two rows, and the list's viewport shows
    // four slots in one column. The button buy is smaller than its slot, so a tap can also miss
    // it.
    Show(R"({
      "anchor": "fill",
      "/shelf": {"at": [0, 420], "size": [300, 200],
                 "/flat": {"anchor": "fill", "GridLayoutGroup": {}}},
      "/list": {
        "size": 400, "Image": {},
        "ScrollRectBrenix": {"content": "viewport/content", "viewport": "viewport", "SlotParent": "pool",
                             "verticalScrollbar": "bar", "verticalScrollbarVisibility": "AutoHide"},
        "/viewport": {"anchor": "fill", "ClipMask": {},
                      "/content": {"anchor": "top-left", "size": 400, "UIItemGrid": {},
                                   "SizeFitter": {"width": "Preferred", "height": "Preferred"}}},
        "/pool": {"size": 0},
        "/bar": {"at": [250, 0], "size": [20, 400], "Image": {}, "ScrollBar": {"direction": "TopToBottom"}}
      }
    })",
         {{"UI/Cell.prefab", R"({"size": 100, "ItemSlot": {"m_SelectSprite": "mark"}, "/mark": {"active": false},
                                 "/buy": {"size": 80, "Image": {}, "ButtonBrenix": {}}})"}});
    // Gives zero-based records: range(3) is {0, 1, 2}. A record in the list therefore equals its
    // own index, and Shown reads as positions.
    Run("function range(count) local all = {} for i = 1, count do all[i] = i - 1 end return all end");
    Arrange("VerticalLayoutGroup");
  }

  // Starts afresh, with that layout on the list's content.
  void Arrange(const std::string& layout) {
    // The handles and Lua globals below are looked up after this, since those from before belong
    // to the previous scene.
    ShowAgain();
    view = root->AddComponent<RecordingView>();
    list = Part<ScrollRectBrenix>("list");
    grid = Part<UIItemGrid>("list/viewport/content");
    grid->Owner().AddComponent(ComponentType::Named(layout));
    Run(R"lua(
      view, list = part("."), part("list", "ScrollRectBrenix")
      grid, flat = part("list/viewport/content", "UIItemGrid"), Lib.EngineHelper.AddUIItemGrid(part("shelf/flat"))
    )lua");
  }

  void ArrangeInRowsOf(int count, MoveDirection direction) {
    const bool vertical = direction == MoveDirection::Vertical;
    // One item per row needs a plain vertical or horizontal layout, more need a grid. For example,
    // 3 with Vertical gives a GridLayoutGroup with three fixed columns, and 1 with Horizontal
    // gives a HorizontalLayoutGroup.
    Arrange(count > 1 ? "GridLayoutGroup" : vertical ? "VerticalLayoutGroup" : "HorizontalLayoutGroup");
    list->direction = direction;
    // The plain layouts have no constraint to set; for them the lookup gives null and this step is
    // skipped.
    if (auto* layout = grid->Owner().GetComponent<GridLayoutGroup>()) {
      layout->SetConstraint(vertical ? GridConstraint::FixedColumns : GridConstraint::FixedRows);
      layout->SetConstraintCount(count);
    }
  }

  // Shows the records 0 to count - 1, beginning at start. The wait lets the bindings settle, and
  // clearing the calls afterwards leaves a test with those it causes itself. The painted texts
  // stay, as Shown needs them.
  void Fill(int count, int start = 0) {
    Run(fmt::format("grid:RefreshItemSlots(range({}), view, 'Cell', false, {})", count, start));
    RunFor(0.3);
    view->calls.clear();
  }

  // What the view has put into the active slots, with a star for each selection marker.
  std::string Shown(const std::string& path = "list/viewport/content") {
    // A frame must pass first so that the slots have caught up with the last change.
    RunFrame();
    std::vector<std::string> words;
    for (ItemSlot* slot : Part<UIItemGrid>(path).GetAllItems()) {
      words.push_back(view->painted[slot] + (slot->m_SelectSprite->ActiveSelf() ? "*" : ""));
    }
    return Join(words, " ");
  }

  // Empties the record as it reads it, so two calls in a row give the second one nothing old.
  std::string TakeCalls() { return Join(std::exchange(view->calls, {}), ", "); }
  // How far the list's first item lies above the viewport's top.
  float Scrolled() const { return static_cast<float>(list->WindowStart()) * 100 + list->content->AnchoredPosition().y; }

  Handle<RecordingView> view;
  Handle<ScrollRectBrenix> list;
  Handle<UIItemGrid> grid;
};

}  // namespace brenix
