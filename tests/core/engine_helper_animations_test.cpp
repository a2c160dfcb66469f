/*
 * Checks the timing and end state of the toolbox's stock animations, driven from Lua. Run starts
 * them, and After advances the time by the given seconds and then runs its assertions, so the
 * times in a test add up. Each callback made with note appends its letter to notes, whose content
 * therefore shows which callbacks ran and in what order.
 */
#include "tests/core/toolbox_test.h"

namespace brenix {
namespace {

using StockAnimations = ToolboxTest;

// A view counts as small only if both sides are: 300 by 700 and 500 by 300 are both large. The
// small one ends after 0.11 + 0.04 = 0.15 seconds, the large ones after 0.3. Both large views note
// "l", because pairs has no fixed order.
TEST_F(StockAnimations, SmallViewsPopInFasterThanLargeOnes) {
  Run(R"(
    for mark, size in pairs{s = {300, 500}, t = {300, 700}, w = {500, 300}} do
      local view = make(mark)
      Helper.SetUISizeDelta(view.transform, size[1], size[2])
      view:PlayViewAnimation(note(mark == "s" and "s" or "l"), 1)
    end
    small = Engine.SceneObject.Find("s")
    near(small.transform:CheckLocalScale(), 0.6, 0.6, 1)
    near(small:GetComponent("CanvasGroup").alpha, 0)
  )");
  After(0.11, R"(near(small.transform:CheckLocalScale(), 1.1, 1.1, 1)
                 near(small:GetComponent("CanvasGroup").alpha, (11 / 15) ^ 2))");
  After(0.04, "same(notes, 's'); near(small.transform:CheckLocalScale(), 1, 1, 1)");
  After(0.14, "same(notes, 's')");
  After(0.01, "same(notes, 'sll')");
}

// The fade waits 0.5 seconds and lasts 0.2, so it is half done at 0.6. Kind 3 leaves alpha at 1
// and calls back, though not within the call itself.
TEST_F(StockAnimations, FadeGoesOutAfterItsDelayAndOtherKindsOnlyCallBack) {
  Run(R"(
    object:PlayViewAnimationWithDelay(note("f"), 0.5, 7)
    other = make("other")
    other.transform:PlayViewAnimation(note("u"), 3, 0)
    same(notes, "")
  )");
  After(0.01, "same(notes, 'u'); near(other:GetComponent('CanvasGroup').alpha, 1)");
  After(0.59, "near(object:GetComponent('CanvasGroup').alpha, 0.5)");
  After(0.1, "same(notes, 'uf'); near(object:GetComponent('CanvasGroup').alpha, 0)");
}

TEST_F(StockAnimations, FlyingItemsArriveOneAfterAnotherAndHide) {
  Run(R"(
    Helper.ChildrenFlyCurve(rect, vec(), vec(), 1, note("x"), note("x"))
    fails("FlyCurve", Helper.FlyCurve, {rect, false}, vec(), vec(), 1)
    for _ = 1, 3 do make("coin", object):SetActive(false) end
    Helper.ChildrenFlyCurve(rect, vec(0, 0, 5), vec(100, 200, 9), 1, note("o"), note("F"))
    assert(rect:GetChild(0).sceneObject.activeSelf)
  )");
  After(1, "same(notes, 'o')");
  After(0.05, "same(notes, 'oo')");
  After(0.05, R"(
    same(notes, "ooF")
    for i = 0, 2 do
      near(rect:GetChild(i):CheckPosition(), 100, 200, 5)
      assert(not rect:GetChild(i).sceneObject.activeSelf)
    end
  )");
}

TEST_F(StockAnimations, AMovedItemShowsForItsFlight) {
  Run("object:SetActive(false); Helper.MoveItemTo(rect, vec(0, 8, 1), vec(80, 8, 0), 1, note('m'))");
  // Half the time covers an eighth of the way, 80 * 0.5^3 = 10, as the flight eases in cubically.
  After(0.5, "assert(object.activeSelf); near(rect:CheckPosition(), 10, 8, 1)");
  After(0.5, "assert(not object.activeSelf); same(notes, 'm')");
}

// The shake ends the running move, whose callback is never called, and takes the move's target,
// 40, as its resting place. The second shake starts while the item is displaced, yet it comes to
// rest at 40 too.
TEST_F(StockAnimations, RepeatedShakesDoNotMakeAnItemDrift) {
  Run("Tweens.MoveTo(rect, 40, 0, 9, note('x'), 1); Helper.ShakeUIItem(rect, 10, 0, 1, 4)");
  After(0.1, R"(
    local x = rect:CheckLocalPosition().x
    assert(x > 40 and x <= 50 and x % 1 == 0)
    Helper.ShakeUIItem(rect, 10, 0, 1, 4)
  )");
  After(1, "near(rect:CheckLocalPosition(), 40, 0); same(notes, '')");
}

TEST_F(StockAnimations, AFadeReplacesTheOneBeforeAndAPulseWaitsForNone) {
  Run("object:FadeAlpha(1, 0, 0.2, note('x')); object:FadeAlpha(0, 1, 1, note('f')); object:PlayPopAnimation(0.5)");
  After(0.5, R"(
    near(object:GetComponent("CanvasGroup").alpha, 0.25)
    near(rect:CheckLocalScale(), 1.5, 1.5, 1.5)
    object:PlayPopAnimation(5)
  )");
  After(0.6, "same(notes, 'f'); near(rect:CheckLocalScale(), 1, 1, 1)");
}

// Half way through its second the first move stands at 100 * (1 - 0.5^2) = 75; starting another
// sends it back to 0 with its delay. The single callback is the one set last, and the first move
// to finish calls it: at 1.5 seconds that is object, so "b" is noted and "a" is lost. A callback
// set from within the callback is lost as well, though its move still runs, giving 100 + 1 + 1 =
// 102.
TEST_F(StockAnimations, MoveUpsRestartAllTweensAndShareOneCloseCallback) {
  Run("Helper.SetAnimMoveUp(object, 100, 0.5, 1, note('a'))");
  After(1, R"(
    near(rect:CheckLocalPosition(), 0, 75)
    Helper.SetAnimMoveUp(make("second"), 100, 0, 2, note("b"))
    near(rect:CheckLocalPosition(), 0, 0)
  )");
  After(1.5, "near(rect:CheckLocalPosition(), 0, 100); same(notes, 'b')");
  After(1, R"(
    Helper.SetAnimMoveUp(object, 1, 0, 0.1, function()
      notes = notes .. "c"
      Helper.SetAnimMoveUp(object, 1, 0, 0.1, note("lost"))
    end)
  )");
  After(1, "same(notes, 'bc'); near(rect:CheckLocalPosition(), 0, 102)");
}

}  // namespace
}  // namespace brenix
