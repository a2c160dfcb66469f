/*
 * Checks the tween helpers by running frames and comparing positions, scales, angles and colours
 * at chosen moments. Marks collected in notes show which callbacks came, how often and in what
 * order. Successive After calls continue one timeline, so changing a wait shifts each check after
 * it.
 */
#include "tests/core/toolbox_test.h"

namespace brenix {
namespace {

using TweenToolbox = ToolboxTest;

// Playing an unknown name does nothing, and creating a name twice returns the same sequence.
TEST_F(TweenToolbox, NamedSequencesCollectTweensAndOutliveTheirEnd) {
  Run(R"(
    Tweens.Play("intro", false, note("x"))
    intro = Tweens.CreateSequence("intro")
    same(Tweens.CreateSequence("intro"), intro)
    Tweens.InsertTweener("intro", Tweens.MoveTo(rect, 100, 0, 0.2, note("a"), 1))
    Tweens.AddTweener("intro", Tweens.MoveTo(rect, 100, 100, 0.5, nil, 1))
    intro:DoPause()
  )");
  // The sequence was paused, so after a second nothing has moved; only now does it start.
  After(1, "near(rect:CheckLocalPosition(), 0, 0); Tweens.Play('intro', false, note('b'))");
  // The first tween lasts 0.2 s and is half-way here, so it runs from 0.3 to 0.5 s, and the added
  // one follows until 1 s. The true plays the sequence backwards.
  After(0.4, "near(rect:CheckLocalPosition(), 50, 0); Tweens.Play('intro', true)");
  // Going back for 0.05 s undoes a quarter of the first tween, from 50 to 25. From 0.35 s forwards
  // there are 0.65 s left, the next wait.
  After(0.05, "near(rect:CheckLocalPosition(), 25, 0); Tweens.Play('intro', false, note('c'))");
  // Both b and c are noted at the end, so a later Play adds its callback and does not replace the
  // earlier one. The finished sequence stays known by its name until Remove, which also keeps x
  // from being noted.
  After(0.65, R"(
    same(notes, "abc")
    same(Tweens.GetSequence("intro"), intro)
    Tweens.Play("intro", false, note("x"))
    Tweens.Remove("intro")
    same(Tweens.GetSequence("intro"), nil)
  )");
  After(1, "same(notes, 'abc')");
}

// Most rows use the default ease: a scale from 1 to 5 stands at 1 + 4 * 0.75 = 4. The first row
// asks for ease 5, which has covered only a quarter, so 8 gives 2. Rotating to 320 takes the short
// way, 40 degrees back, and so passes 330.
TEST_F(TweenToolbox, ReadyMadeTweensChangeWhatTheyNameAndCallBack) {
  Run(R"(
    local done = note("d")
    local function alpha(c) return c.color.a end
    local function groupAlpha(c) return c.alpha end
    -- Each runs from 1 or 0 for a second, so half-way the default ease has covered three quarters.
    cases = {
      {"Image", function(c) Tweens.MoveToByWorld(c.transform, 8, 0, 1, done, 5) end, function(c) return c.transform:CheckPosition() end, 2},
      {"Image", function(c) Tweens.MoveToByAnchored(c.transform, 8, 0, 1, done) end, function(c) return c.transform:CheckAnchoredPosition() end, 6},
      {"Image", function(c) Tweens.SizeDeltaTo(c.transform, 0, 0, 1, done) end, function(c) return c.transform:CheckSizeDelta() end, 25},
      {"Image", function(c) Tweens.ScaleTo(c.transform, 5, 5, 1) end, function(c) return c.transform:CheckLocalScale() end, 4},
      {"Image", function(c) Tweens.Rotate(c.transform, 320, 1) end, function(c) return c.transform:CheckEulerAngles().z end, 330},
      {"Image", function(c) Tweens.DOImageAlphaValue(c, 0, 1, done) end, alpha, 0.25},
      {"RawImage", function(c) Tweens.DoRawImageAlphaValue(c.sceneObject, 0, 1, done) end, alpha, 0.25},
      {"StyledText", function(c) Tweens.TextFadeTo(c, 0, 1, done) end, alpha, 0.25},
      {"SkeletonGraphic", function(c) Tweens.SkeletonFadeTo(c, 0, 1) end, alpha, 0.25},
      {"CanvasGroup", function(c) Tweens.FadeTo(c, 0, 1, done) end, groupAlpha, 0.25},
      {"CanvasGroup", function(c) Tweens.FadeTo(c.transform, 0, 1, done) end, groupAlpha, 0.25},
      {"CanvasGroup", function(c) Tweens.ObjectFadeTo(c.sceneObject, 1, 1) end, groupAlpha, 0.75},
      {"Slider", function(c) Tweens.TweenSliderTo(c, 1, 1, done) end, function(c) return c.value end, 0.75},
    }
    for _, case in ipairs(cases) do
      case.component = select(2, make("case", nil, case[1]))
      case[2](case.component)
    end
    fails("CanvasGroup", Tweens.FadeTo, rect, 0, 1)
    fails("ease", Tweens.MoveTo, rect, 5, 5, 1, done, 36)
  )");
  After(0.5, "for _, case in ipairs(cases) do near(case[3](case.component), case[4]) end");
  // Nine of the rows pass done. The rejected move to 5, 5 must have left rect where it was.
  After(0.5, "same(#notes, 9); near(rect:CheckLocalPosition(), 0, 0)");
}

// The tweens share one object or run beside each other, and each turns round on its own beat. The
// text goes to red and back once and then calls back.
TEST_F(TweenToolbox, LoopingTweensGoBackAndForth) {
  Run(R"(
    image, text = Helper.GetOrAddComponent(object, "Image"), select(2, make("text", nil, "StyledText"))
    Tweens.MoveLeftRight(rect, 10, 0.5)
    Tweens.DoImageFadeInAndOut(image, 0.5)
    Tweens.TextChangeColor(text, 1, 0, 0, 0.5, note("c"))
    rect:PlayBreatheFx(0.2, 1)
  )");
  After(0.5, "near(rect:CheckLocalScale(), 0.8, 0.8, 0.8); near(text.color, 1, 0, 0)");
  After(1, "near(rect:CheckLocalScale(), 1.2); near(rect:CheckLocalPosition(), 10); near(image.color.a, 1)");
  After(0.5, "same(notes, 'c'); near(text.color, 1, 1, 1); near(image.color.a, 0); rect:DoKill(true)");
  // DoKill(true) ends the tweens of rect at their resting values; still running, the move would be
  // at 10 again by now. The image's fade is not among them and goes on to 1.
  After(0.5, "near(rect:CheckLocalScale(), 1); near(rect:CheckLocalPosition(), 0); near(image.color.a, 1)");
}

// The last update has to deliver 10 itself before the end callback reads it.
TEST_F(TweenToolbox, CountsInWholeNumbers) {
  Run(R"(
    last = 0
    Tweens.IntValueChange(0, 10, 1, function(value)
      assert(math.type(value) == "integer" and value >= last)
      last = value
    end, function() notes = "at " .. last end)
  )");
  After(1, "same(notes, 'at 10')");
}

// OnCompleteAction replaces the callback given to MoveTo, so x is never noted. The setters return
// the tween, which allows the chain.
TEST_F(TweenToolbox, ControlsRunningTweens) {
  Run(R"(
    tween = Tweens.MoveTo(rect, 100, 0, 1, note("x"), 1)
    same(tween:OnCompleteAction(note("c")):OnUpdateAction(function() updated = true end), tween)
    tween:DoDelay(0.5)
  )");
  // Half a second of delay and half of the movement give 50. StopAllTweener puts the tween back to
  // its start.
  After(1, "assert(updated); near(rect:CheckLocalPosition(), 50); Tweens.StopAllTweener()");
  After(1, "near(rect:CheckLocalPosition(), 0); tween:DoPlay()");
  // The delay is served again after the restart, so 0.75 s give 25. Killing with true jumps to the
  // end and notes c; playing and killing the dead tween again must not note it twice.
  After(0.75, R"(
    near(rect:CheckLocalPosition(), 25)
    tween:DoKill(true)
    near(rect:CheckLocalPosition(), 100)
    tween:DoPlay():DoKill(true)
    same(notes, "c")
    object:SetScale(2, 7)
    pulse = Tweens.ScaleInAndOut(rect, 1)
  )");
  // The pulse goes a tenth above and below the x scale and uses that for y too: 2 gives 2.2 and
  // 1.8, and the 7 is lost.
  After(0.5, "near(rect:CheckLocalScale(), 2.2, 2.2, 1)");
  After(0.5, "near(rect:CheckLocalScale(), 1.8, 1.8, 1); pulse:DoKill(false)");
  After(0.5, "near(rect:CheckLocalScale(), 1.8)");
}

// Angles are read from 0 to 360, so 10 degrees to the left appear as 350. The sway of 1.6 s lies
// between 0.1 and 1.7 s and the rest of 0.5 s ends at 2.2 s, the sum of the waits in one pass of
// the loop.
TEST_F(TweenToolbox, AnIdleWheelSwaysAndRests) {
  Run("Tweens.DoTurnTableIdleRotate(rect, 10, 1.6, 0.5); function angle() return rect:CheckEulerAngles().z end");
  for (int loop = 0; loop < 2; ++loop) {
    After(0.1, "near(angle(), 2.5)");
    After(0.4, "near(angle(), 350)");
    After(0.8, "near(angle(), 10)");
    After(0.6, "near(angle(), 0)");
    Pass(0.3);
  }
}

// The marker sits at 90 degrees on the wheel, so the wheel must stop at 270 for the two to add up
// to a full turn.
TEST_F(TweenToolbox, ALotteryWheelStopsAtItsMarkerAndFlicksTheArrowEachTurn) {
  Run(R"(
    local marker = make("marker", object)
    marker:SetRotation(0, 0, 90)
    arrow = make("arrow").transform
    Tweens.DoTurnTableLotteryRotate(rect, arrow, marker.transform, 5, 3, note("w"), function(t, d) return t / d end)
    flicks, bent = 0, false
  )");
  // A hundred looks of 0.05 s cover the five seconds. A flick may be seen by several looks, so
  // only the change from straight to bent is counted.
  for (int look = 0; look < 100; ++look) {
    After(
        0.05,
        "local was = bent; bent = arrow:CheckEulerAngles().z > 180; if bent and not was then flicks = flicks + 1 end");
  }
  Run("same(flicks, 3); same(notes, 'w'); near(rect:CheckEulerAngles().z, 270)");
}

TEST_F(TweenToolbox, FollowsTheGraphOfAnEase) {
  // Point counts of 0 and below are refused, and so is the largest 32-bit int, to which nothing
  // can be added without overflow.
  Run(R"(
    fails("pointCount", object.DoEasePath, object, 1, 0, 1, nil, false, 1, 1)
    fails("pointCount", object.DoEaseScale, object, 1, -1, 1, 2, false)
    fails("pointCount", object.DoEaseScale, object, 1, 2147483647, 1, 2, false)
    object:SetPosition(10, 10, 3)
    object:SetScale(-1, 1)
    object:DoEasePath(1, 4, 1, note("p"), true, 40, 80)
    object:DoEaseScale(5, 2, 1, 2, false, note("s"))
  )");
  After(0.5, "near(rect:CheckLocalPosition(), 40, 30, 3)");
  // The scale keeps its sign, so an object mirrored by -1 stays mirrored while its size grows from
  // 1 to 2.
  After(0.5, "same(notes, 'p'); near(rect:CheckLocalScale(), -1.25, 1.25, 1)");
  After(0.5, "same(notes, 'ps'); near(rect:CheckLocalScale(), -2, 2, 1)");
}

// Tables with x and y are enough as points. At 0.5 the quadratic weights are 0.25, 0.5 and 0.25,
// which gives x = 0.5 + 0.25 = 0.75. Tangents have length 1, except that four equal points have no
// direction and give zero, not a division by zero.
TEST_F(TweenToolbox, KnowsBezierCurves) {
  Run(R"(
    local a, b, c, d = {x = 0, y = 0}, {x = 1, y = 0}, {x = 1, y = 1}, {x = 2, y = 1}
    near(Tweens.BezierCurve(a, b, c, 0.5), 0.75, 0.25)
    near(Tweens.CalculateCubicBezierPoint(a, b, c, d, 0.25), 0.594, 0.156)
    near(Tweens.BezierTangent(a, b, c, d, 0), 1, 0)
    near(Tweens.BezierTangent(a, b, c, d, 0.5), 0.707, 0.707)
    near(Tweens.BezierTangent(a, a, a, a, 0.5), 0, 0)
  )");
}

}  // namespace
}  // namespace brenix
