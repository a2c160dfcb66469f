/*
 * Drives a scrolling list through scripts, simulated pointer input and direct calls, and checks
 * which records its slots show, how far it has scrolled and what it reports. The first tests
 * compare with values worked out by hand: a row is 100 units long and the viewport 400, so four
 * rows fill it. RandomPlay then makes 4000 random moves, repeats each edit on a plain array and
 * compares the two after every move. Effects that take time show only after RunFrame, RunFrames or
 * RunFor, so the frames run before a check are part of what it tests.
 */
#include <numeric>
#include <random>

#include "engine/ui/canvas_group.h"
#include "tests/widgets/list_test.h"

namespace brenix {
namespace {

using ScrollList = ListTest;

TEST_F(ScrollList, FillsARowAFrameWithAFadeOrAllAtOnce) {
  Run("grid:RefreshItemSlots(range(100), view, 'Cell', false, 0)");
  // One row is made at once and starts invisible. After 0.3 seconds four rows fill the viewport
  // and no CanvasGroup is left, so a finished fade has to take its component away.
  EXPECT_EQ(list->WindowEnd(), 1);
  EXPECT_EQ(Part<CanvasGroup>("list/viewport/content/Cell").Alpha(), 0);
  RunFor(0.3);
  EXPECT_EQ(Shown(), "0 1 2 3");
  EXPECT_TRUE(root->GetComponentsInChildren<CanvasGroup>().empty());

  TakeCalls();
  // With addItemsIn1Frame the window reaches its end within the call. Starting at 98 of 100 leaves
  // two records to show, so the view hears of 98 and 99 alone. The calls of the first fill were
  // taken above to keep them out of that comparison.
  Run("list.addItemsIn1Frame = true grid:RefreshItemSlots(range(100), view, 'Cell', false, 98)");
  EXPECT_EQ(list->WindowEnd(), 100);
  EXPECT_EQ(Part("list/pool/Cell").GetTransform().LocalPosition(), Vec3(10000, 10000, 0));
  RunFrame();
  EXPECT_EQ(TakeCalls(), "Cell 98, Cell 99");

  Run("list.reverseDirection = true");
  Fill(10);
  EXPECT_EQ(Shown(), "3 2 1 0");
}

TEST_F(ScrollList, EditsKeepTheWindowOnItsRecords) {
  Fill(100, 10);
  // Indices count the records as the steps before have left them. After 11 is gone, index 11 holds
  // record 12 and index 12 holds 13, so adding at 12 puts "new" between them. Adding or removing
  // at 0, before the window, shifts every index but must not change which records are on show. The
  // fourth step uses indices out of range with 101 records, where 101 would still be a valid place
  // to add, and they must do nothing.
  const std::pair<const char*, const char*> steps[] = {
      {"grid:RemoveItemSlot(11)", "10 12 13 14"},
      {"grid:AddItemSlot(12, 'new')", "10 12 new 13"},
      {"grid:AddItemSlot(0, 'first')", "10 12 new 13"},
      {"grid:RemoveItemSlot(200) grid:RemoveItemSlot(-1) grid:AddItemSlot(102, 'x')", "10 12 new 13"},
      {"grid:RemoveItemSlot(0)", "10 12 new 13 14"},
  };
  for (const auto& [edit, shown] : steps) {
    Run(edit);
    EXPECT_EQ(Shown(), shown) << edit;
  }
  EXPECT_EQ(list->totalCount, 100);

  Fill(2);
  Run("grid:AddItemSlot(0, 'a') grid:AppendItemSlot('z')");
  EXPECT_EQ(Shown(), "a 0 1 z");
}

TEST_F(ScrollList, EditsOfAFilteredListActOnTheRecordThatIsShown) {
  Fill(6);
  Run("grid:ScreenItemSlots({1, 3, 5}, nil, 'Cell', false, 0)");
  RunFor(0.3);
  // Index 1 means the second record shown, which is 3, and not record 1. The last line checks that
  // the edit reached the records themselves and not just the filtered view.
  Run("grid:RemoveItemSlot(1) grid:AddItemSlot(1, 'new')");
  EXPECT_EQ(Shown(), "1 new 5");
  Run("assert(grid:GetItemDataByData(1) and not grid:GetItemDataByData(3))");
}

TEST_F(ScrollList, WithoutItsTemplateStaysEmptyAndStill) {
  Run("grid:RefreshItemSlots(range(9), view, 'Gone', false, 0) flat:RefreshItemSlots(range(9), view, 'Gone', false, "
      "0)");
  // Dragging and scrolling a list that could make no slots must neither fail nor log again: the
  // missing template is reported, and the five frames at the end add no further error.
  Pointer::Drag(list->Owner(), {0, 200});
  Run("grid:SrollToCell(8, 1e9)");
  RunFor(2);
  ExpectError("Gone");
  EXPECT_EQ(Shown() + Shown("shelf/flat"), "");
  RunFrames(5);
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(ScrollList, StretchesPastItsEndAndSpringsBackInRealTime) {
  Fill(100);
  // With the time scale at 0, the spring back can only come from real time.
  GetClock().SetTimeScale(0);
  const Vec2 start = CentreOf("list") - Vec2(0, 20);
  Pointer::Press(CentreOf("list"));
  Pointer::Move(start);
  Pointer::Move(start - Vec2(0, 100));
  // The first move of 20 units only starts the drag, so 100 units count. The stretch gives way
  // less the further it goes: 100 * 0.55 / 400 is 0.1375, and 400 * (1 - 1 / 1.1375) is about 48.4
  // units past the start.
  EXPECT_NEAR(Scrolled(), -400 * (1 - 1 / (100 * 0.55 / 400 + 1)), 0.01);
  EXPECT_LT(list->NormalizedPosition(1), 0);
  Pointer::Release(start - Vec2(0, 100));
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  // A list at rest must be silent. The listener is added only after the spring back, so any note
  // would come from a list that still reports moves it does not make.
  Run("list.onValueChanged:AddListener(note)");
  RunFrames(5);
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ScrollList, CoastsWithFewSlotsUntilItIsTouched) {
  Fill(100000);
  Run("list.verticalNormalizedPosition = 0.9");
  // The scroll range is 100000 * 100 - 400 = 9999600, and 0.9 of it is 8999640, inside row 89996.
  // Dividing by 10 leaves room for a few spare rows before the first visible one.
  EXPECT_EQ(list->WindowStart() / 10, 8999);
  list->velocity = {0, 1000};
  RunFrames(60);
  // After 60 frames 0.135 of the speed of 1000 is left.
  EXPECT_NEAR(list->velocity.y, 135, 0.1);
  EXPECT_LE(root->GetComponentsInChildren<ItemSlot>().size(), 8u);
  Pointer::Press(CentreOf("list"));
  EXPECT_EQ(list->velocity, Vec2(0));
}

TEST_F(ScrollList, ClampedReachesItsLastRowAndStopsThere) {
  list->movementType = MovementType::Clamped;
  Fill(20);
  list->velocity = {0, 9000};
  RunFor(1);
  // Twenty rows less the viewport leave 2000 - 400 = 1600 to scroll, and a clamped list may not
  // pass that even at 9000 a second.
  EXPECT_NEAR(Scrolled(), 1600, 0.01);
  list->StopMovement();
  list->scrollSensitivity = 900;
  // Two turns of 900 make 1800, more than the 1600 there is to go back, so the list must stop at
  // 0.
  for (int turn = 0; turn < 2; ++turn) Pointer::Wheel(list->Owner(), {0, 1});
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollList, ScrollsToAnItemOrAsFarAsItCanWithEveryMovementType) {
  for (const auto type : {MovementType::Unrestricted, MovementType::Elastic, MovementType::Clamped}) {
    list->movementType = type;
    Fill(50);
    // Item 49 cannot reach the leading edge: 50 rows less the viewport leave 5000 - 400 = 4600.
    // The speeds are high enough for each way to end within the second that is run; the slowest,
    // 2000 units at 5000, takes 0.4 seconds.
    for (const auto& [index, speed, scrolled] : {std::tuple(20, 5000, 2000), {49, 1000000, 4600}, {3, 9000, 300}}) {
      Run(fmt::format("grid:SrollToCell({}, {})", index, speed));
      RunFor(1);
      EXPECT_NEAR(Scrolled(), scrolled, 0.05) << index;
    }
  }
  // A bad index or speed gives a warning and no scroll.
  Run("grid:SrollToCell(-1, 500) grid:SrollToCell(3, 0)");
  EXPECT_EQ(TakeWarnings(), "invalid index -1\ninvalid speed 0");
}

TEST_F(ScrollList, AHorizontalListGoesWhereScriptsPutIt) {
  ArrangeInRowsOf(1, MoveDirection::Horizontal);
  Fill(40);
  Run("list.horizontalNormalizedPosition = 1");
  RunFrames(3);
  EXPECT_EQ(list->WindowEnd(), 40);
  // At position 1 the far edge of the content has to meet the far edge of the viewport, which the
  // last item in the window alone would not prove.
  EXPECT_NEAR(list->content->WorldCorners()[2].x, list->viewport->WorldCorners()[2].x, 0.01);
  Run(R"lua(
    assert(math.abs(list.horizontalNormalizedPosition - 1) < 0.001)
    list.normalizedPosition = {x = 0, y = list.verticalNormalizedPosition}
    assert(math.abs(list.normalizedPosition.x) < 0.001)
  )lua");
  EXPECT_EQ(list->WindowStart(), 0);
}

TEST_F(ScrollList, AFarScrollBindsOnlyTheRowsAroundWhereItGoes) {
  Fill(100000);
  for (const int index : {99990, 5}) {
    Run(fmt::format("grid:SrollToCell({}, 1e30)", index));
    RunFor(1);
    // Even item 99990 can reach the leading edge, as 9999000 is still below the range of 9999600.
    // The limit on calls proves that the rows jumped over were never bound.
    EXPECT_NEAR(Scrolled(), index * 100, 0.05);
    EXPECT_LT(std::exchange(view->calls, {}).size(), 60u) << index;
  }
}

TEST_F(ScrollList, DrivesItsScrollBarAndFollowsIt) {
  auto& bar = Part<ScrollBar>("list/bar");
  Run("assert(list.verticalNormalizedPosition == 0.5)");
  EXPECT_FALSE(bar.Owner().ActiveSelf());
  Fill(40);
  bar.SetValue(0.51f);
  RunFrames(2);
  // Forty rows leave 4000 - 400 = 3600 to scroll, and the bar's size is the visible share, 400 /
  // 4000 = 0.1.
  EXPECT_NEAR(Scrolled(), 0.51 * 3600, 0.01);
  EXPECT_NEAR(bar.Size(), 0.1, 0.001);
  EXPECT_TRUE(bar.Owner().ActiveSelf());
  Pointer::Drag(list->Owner(), {0, 150});
  EXPECT_NEAR(bar.GetValue(), Scrolled() / 3600, 0.001);
}

// Each move, however far, is told once with where it went, and the bar shows it. A jump that lands on a row's edge
// takes the window's slots to other records and leaves the content where it was, which must count as a move too.
TEST_F(ScrollList, ReportsEveryMoveOnceAndItsBarFollows) {
  struct Move {
    const char* script;
    // The count of reports, the position they gave last, and the bar's value, size and visibility.
    const char* told;
  };
  // Empties the reports before each move and runs half a second after it, so that a late or
  // repeated report would show up in the count. The text that tell() notes is then compared whole
  // with `told`.
  const auto play = [this](const char* axis, std::initializer_list<Move> moves) {
    Run(fmt::format(R"lua(
      axis, bar = "{}", part("list/bar", "ScrollBar")
      list.onValueChanged:AddListener(function(position) reports[#reports + 1] = position[axis] end)
      function tell()
        local last = reports[#reports]
        note(#reports, last and ("%.4f"):format(last), ("%.4f %.4f"):format(bar.value, bar.size), bar.sceneObject.activeSelf)
      end
    )lua",
                    axis));
    for (const auto& [script, told] : moves) {
      Run("reports = {}");
      Run(script);
      RunFor(0.5);
      Run("tell()");
      EXPECT_EQ(TakeNotes(), told) << script;
    }
  };

  Run("list.addItemsIn1Frame = true");
  Fill(100);
  // A hundred rows have 9600 to scroll, so item 12 gives 1200 / 9600 = 0.125 and item 90 gives
  // 0.9375. With fifty rows the range is 4600, item 30 gives 0.6522 and the bar's size is 400 /
  // 5000 = 0.08. Three rows do not fill the viewport, so the bar is full and hidden.
  play("y", {
                {"list.verticalNormalizedPosition = 1", "1 1.0000 1.0000 0.0400 true"},
                {"list.verticalNormalizedPosition = 0.25", "1 0.2500 0.2500 0.0400 true"},
                {"list.verticalNormalizedPosition = 0.6", "1 0.6000 0.6000 0.0400 true"},
                {"bar.value = 0.75", "1 0.7500 0.7500 0.0400 true"},
                {"grid:SrollToCell(12, 1e9)", "1 0.1250 0.1250 0.0400 true"},
                {"grid:SrollToCell(90, 1e9)", "1 0.9375 0.9375 0.0400 true"},
                {"grid:RefreshItemSlots(range(100), view, 'Cell', false, 30)", "1 0.3125 0.3125 0.0400 true"},
                {"grid:RefreshItemSlots(range(50), view, 'Cell', false, 30)", "1 0.6522 0.6522 0.0800 true"},
                {"grid:RefreshItemSlots(range(3), view, 'Cell', false, 0)", "1 0.0000 0.0000 1.0000 false"},
                {"grid:RefreshItemSlots(range(100), view, 'Cell', false, 0)", "1 0.0000 0.0000 0.0400 true"},
                // A row a frame, each in a box that the viewport's size already fixes, so only the slots tell.
                {"list.addItemsIn1Frame = false grid:RefreshItemSlots(range(100), view, 'Cell', false, 40)",
                 "3 0.4167 0.4167 0.0400 true"},
            });

  ArrangeInRowsOf(1, MoveDirection::Horizontal);
  // The same bar now serves the horizontal axis, so the vertical one has to let go of it first.
  Run(R"lua(
    list.addItemsIn1Frame, list.verticalScrollbar = true, nil
    list.horizontalScrollbar = part("list/bar", "ScrollBar")
    list.horizontalScrollbarVisibility = Lib.ScrollbarVisibility.AutoHide
  )lua");
  Fill(40);
  play("x", {
                {"list.horizontalNormalizedPosition = 1", "1 1.0000 1.0000 0.1000 true"},
                {"bar.value = 0.5", "1 0.5000 0.5000 0.1000 true"},
                {"grid:SrollToCell(4, 1e9)", "1 0.1111 0.1111 0.1000 true"},
            });
}

// Plays one random move after another, and keeps the records in a plain array beside the list.
class RandomPlay : public ListTest {
 protected:
  // Both ends are included, and `high` must not be below `low`, or the remainder would be taken by
  // zero or by a huge number.
  int Between(int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); }
  int Count() const { return static_cast<int>(records.size()); }
  // More often than not, in or beside the window.
  int SomeIndex(int highest) {
    const int position = Between(list->WindowStart() - 3, list->WindowEnd() + 2);
    // A reversed list counts its window from the last record: with 60 records, position 0 is index
    // 59.
    const int near = list->reverseDirection ? Count() - position - 1 : position;
    // One call in three picks from the whole list, the others near the window. The clamp needs
    // `highest` to be at least 0, so callers that pass Count() - 1 check for an empty list first.
    return Between(0, 2) == 0 ? Between(0, highest) : std::clamp(near, 0, highest);
  }

  void Move() {
    const Vec2 way(Between(-350, 350), Between(-350, 350));
    // Four kinds of twelve add a record and four remove one, so the length wanders around where it
    // started. On an empty list kind 3 falls through to the insertion, and kinds 8 to 11 only run
    // a frame.
    const int kind = Between(0, 11);
    if (kind == 0) {
      const Vec2 from = CentreOf("list");
      Pointer::Press(from);
      for (const float share : {0.1f, 0.5f, 1.0f}) Pointer::Move(from + way * share);
      Pointer::Release(from + way);
    } else if (kind == 1) {
      list->velocity = way * 20.0f;
    } else if (kind == 2) {
      list->SetNormalizedPosition(Between(0, 4) / 4.0, list->direction == MoveDirection::Vertical ? 1 : 0);
    } else if (kind == 3 && Count() > 0) {
      grid->SrollToCell(Between(0, Count() - 1), Between(0, 1) == 0 ? 20000 : 1e7);
    } else if (kind == 4) {
      records.push_back(nextRecord);
      grid->AppendItemSlot(nextRecord++);
    } else if (kind <= 7) {
      const int index = SomeIndex(Count());
      records.insert(records.begin() + index, nextRecord);
      grid->AddItemSlot(index, nextRecord++);
    } else if (Count() > 0) {
      const int index = SomeIndex(Count() - 1);
      records.erase(records.begin() + index);
      grid->RemoveItemSlot(index);
    }
    RunFrame();
  }

  void CheckWindow(int rowWidth) {
    // No time passes, so nothing moves while the slots that came last are filled.
    RunFrame(0);
    ASSERT_EQ(list->totalCount, Count());
    ASSERT_GE(list->WindowStart(), 0);
    ASSERT_LE(list->WindowEnd(), Count());
    ASSERT_EQ(list->WindowStart() % rowWidth, 0);
    int position = list->WindowStart();
    for (ItemSlot* slot : grid->getListComponentsInChildren()) {
      // Both branches use the position before its increment: the first is Count() - position - 1.
      const int index = list->reverseDirection ? Count() - ++position : position++;
      ASSERT_TRUE(slot->Owner().ActiveSelf());
      ASSERT_EQ(slot->m_index, index);
      ASSERT_EQ(slot->Data(), Value(records[index]));
      ASSERT_EQ(grid->GetItemDataByIndex(index)->itemSlot, slot);
      ASSERT_EQ(view->painted[slot], std::to_string(records[index]));
    }
  }

  // Once an elastic list has come to rest, it shows a full viewport, or all that it has.
  void CheckCover(int axis) {
    list->movementType = MovementType::Elastic;
    list->StopAllRoutines();
    list->StopMovement();
    for (int frame = 0; frame < 20; ++frame) RunFrame(0.1);
    // A window that holds every record may be shorter than the viewport, so there is nothing to
    // cover.
    if (list->WindowEnd() - list->WindowStart() == Count()) return;
    const auto content = list->content->WorldCorners();
    const auto viewport = list->viewport->WorldCorners();
    ASSERT_LE(content[0][axis], viewport[0][axis] + 0.1f);
    ASSERT_GE(content[2][axis], viewport[2][axis] - 0.1f);
  }

  std::mt19937 random{20240607};
  std::vector<int> records;
  // Starts above every record that Fill makes, so a new record can never be mistaken for an old
  // one.
  int nextRecord = 1000;
};

TEST_F(RandomPlay, TheSlotsAlwaysShowExactlyTheWindowsRecords) {
  int round = 0;
  for (const auto direction : {MoveDirection::Vertical, MoveDirection::Horizontal}) {
    for (const auto& [rowWidth, reversed, count] :
         {std::tuple(1, false, 60), {3, false, 61}, {1, true, 40}, {3, true, 60}, {2, false, 5}}) {
      ArrangeInRowsOf(rowWidth, direction);
      list->reverseDirection = reversed;
      if (reversed) list->content->SetPivot(direction == MoveDirection::Vertical ? Vec2(0, 0) : Vec2(1, 1));
      // There are five arrangements for each direction, so each one has an odd round in one
      // direction and an even round in the other, and runs both with and without a SlotParent.
      if (++round % 2 == 0) list->SlotParent = nullptr;
      Fill(count);
      records.resize(count);
      std::iota(records.begin(), records.end(), 0);
      for (int move = 0; move < 400; ++move) {
        SCOPED_TRACE(fmt::format("round {}, move {}", round, move));
        // The movement type changes every 50 moves. This also undoes the Elastic that CheckCover
        // leaves behind.
        list->movementType = static_cast<MovementType>(move / 50 % 3);
        Move();
        ASSERT_NO_FATAL_FAILURE(CheckWindow(rowWidth));
        if (move % 20 == 0) ASSERT_NO_FATAL_FAILURE(CheckCover(direction == MoveDirection::Vertical ? 1 : 0));
      }
    }
  }
}

}  // namespace
}  // namespace brenix
