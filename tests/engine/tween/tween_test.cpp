/*
 * Drives the shared TweenPlayer by hand and reads back the position, angle or alpha that results.
 * The Tweening fixture owns one moved object and a string of marks; callbacks made by Note append
 * to that string, so a single comparison shows which callbacks ran and in what order. Pass hands a
 * time step straight to the player, while RunFrames goes through the engine's frame loop, where
 * the clock's time scale counts.
 */
#include <cmath>
#include <string>

#include "engine/scene/instantiate.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween_component.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/engine_test.h"

namespace brenix {
namespace {

TEST(Eases, FollowTheStandardCurves) {
  // In, out and in-out of each family, at a fifth of the time.
  constexpr float kExpected[] = {0.36f,   0.2f,     0.0489f, 0.3090f, 0.0955f, 0.04f,   0.36f,   0.08f,    0.008f,
                                 0.488f,  0.032f,   0.0016f, 0.5904f, 0.0128f, 0.0003f, 0.6723f, 0.0051f,  0.0039f,
                                 0.75f,   0.0078f,  0.0202f, 0.6f,    0.0417f, -0.002f, 1.125f,  -0.0039f, -0.0465f,
                                 0.7058f, -0.0926f, 0.06f,   0.3025f, 0.1138f, 0.6f,    0.36f,   0.84f,    0.68f};
  // The index is the numeric value of the Ease, so a reordered enumerator shifts the table. For
  // the quadratic trio, 0.2 gives 0.2^2 = 0.04, 1 - 0.8^2 = 0.36 and 2 * 0.2^2 = 0.08.
  for (int number = 0; number < std::ssize(kExpected); ++number) {
    const auto ease = static_cast<Ease>(number);
    EXPECT_NEAR(Eased(ease, 0.2f), kExpected[number], 2e-4) << number;
    // Catches a jump just before the end. The tolerance has to admit curves that arrive steeply: 1
    // - sqrt(1 - 0.9999^2) is about 0.986.
    EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02) << number;
    EXPECT_EQ(Eased(ease, 1), 1) << number;
  }
  EXPECT_THROW(Eased(static_cast<Ease>(36), 0.5f), Error);
}

class Tweening : public EngineTest {
 protected:
  static void Pass(double seconds) { Shared<TweenPlayer>().Step(seconds); }

  // Linear, so that expected positions are plain proportions of the elapsed time.
  TweenPtr Move(float x, float duration) { return Tweens::MoveLocalX(*moved, x, duration)->SetEase(Ease::Linear); }
  float X() const { return moved->LocalPosition().x; }
  Tween::Callback Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  Handle<Transform> moved = SceneObject::Create("moved").GetTransform();
  std::string notes;
};

TEST_F(Tweening, StartsAfterItsDelayFromTheValueItFindsThen) {
  const TweenPtr tween = Move(30, 1)->SetDelay(1)->OnStart(Note('s'))->OnUpdate(Note('u'))->OnComplete(Note('c'));
  Pass(0.75);
  moved->SetLocalPosition({10, 0, 0});
  EXPECT_EQ(notes, "");
  Pass(0.75);
  // At 1.5 s the move is half done: 10 + (30 - 10) * 0.5 = 20. A start value taken at creation
  // would give 15.
  EXPECT_FLOAT_EQ(X(), 20);
  Pass(5);
  EXPECT_EQ(X(), 30);

  // The tween has ended by now, so neither call may add a mark or move the object. The two u marks
  // belong to the two steps that reached past the delay.
  tween->Restart();
  tween->Kill(true);
  Pass(1);
  EXPECT_EQ(notes, "suuc");
  EXPECT_EQ(X(), 30);
}

TEST_F(Tweening, CountsGameTime) {
  Move(100, 1);
  GetClock().SetTimeScale(0.5f);
  // Sixty frames are one real second, hence half a second of game time at this scale.
  RunFrames(60);
  EXPECT_NEAR(X(), 50, 0.01);
}

TEST_F(Tweening, LoopsRestartOrTurnBack) {
  struct Case {
    int loops;
    LoopKind kind;
    float inSecondLoop, muchLater;
  };
  for (const auto& [loops, kind, inSecondLoop, muchLater] :
       {Case{3, LoopKind::Restart, 25, 100}, {2, LoopKind::Yoyo, 75, 0}, {Tween::kEndless, LoopKind::Yoyo, 75, 25}}) {
    moved->SetLocalPosition({});
    const TweenPtr tween = Move(100, 1)->SetLoops(loops, kind);
    Pass(1.25);
    EXPECT_FLOAT_EQ(X(), inSecondLoop);
    // A single step crosses many loops. The endless tween stands at 1.25 + 1001 = 1002.25 loops;
    // 1002 is even, so it is moving forward again, at 25.
    Pass(1001);
    EXPECT_FLOAT_EQ(X(), muchLater);
    EXPECT_EQ(tween->HasEnded(), loops != Tween::kEndless);
  }
}

TEST_F(Tweening, SequenceKeepsItsOrderWithinOneLongStepAndAcrossLoops) {
  const SequencePtr sequence = Sequence::Create();
  sequence->Append(Move(100, 0.22f)->OnComplete(Note('a')));
  sequence->AppendCallback(Note('b'));
  sequence->Append(Move(0, 0.08f)->SetDelay(0.2f)->OnComplete(Note('c')));
  sequence->SetLoops(2)->OnComplete(Note('!'));
  // One run lasts 0.22 + 0.2 + 0.08 = 0.5 s. At 0.46 s the second move is 0.04 of 0.08 s in; at
  // 0.61 s the next run's first move is 0.11 of 0.22 s in. Both stand at 50.
  Pass(0.46);
  EXPECT_NEAR(X(), 50, 0.01);
  Pass(0.15);
  EXPECT_NEAR(X(), 50, 0.01);
  EXPECT_EQ(notes, "abc");
  Pass(0.39);
  EXPECT_EQ(notes, "abcabc!");
}

TEST_F(Tweening, SequencePlaysBackToItsStartAndWaitsThere) {
  const SequencePtr sequence = Sequence::Create();
  sequence->Append(Move(100, 1));
  sequence->Append(Move(300, 1));
  Pass(1.5);
  // Going back 1 s from 1.5 s crosses from the second move into the middle of the first, at 50. At
  // its start the sequence stops counting as tweening but has not ended, so Play can run it again.
  sequence->PlayBackwards();
  Pass(1);
  EXPECT_FLOAT_EQ(X(), 50);
  Pass(1);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(Shared<TweenPlayer>().IsTweening(moved.Get()));
  sequence->Play();
  Pass(2);
  EXPECT_EQ(X(), 300);
}

TEST_F(Tweening, SequenceRefusesItselfAndAnothersMember) {
  const SequencePtr outer = Sequence::Create(), inner = Sequence::Create();
  outer->Append(inner);
  // Accepting this would close a cycle, each sequence holding the other. The next line fails
  // because inner already belongs to outer.
  EXPECT_THROW(inner->Append(outer), Error);
  EXPECT_THROW(Sequence::Create()->Append(inner), Error);
}

TEST_F(Tweening, EndsQuietlyWithItsTarget) {
  const std::weak_ptr<Tween> paused = Move(1, 1)->OnComplete(Note('a'));
  // The weak pointer does not keep the tween alive, so lock() relies on another owner. A paused
  // tween must still be let go once its target is gone.
  paused.lock()->Pause();
  const SequencePtr sequence = Sequence::Create();
  sequence->Append(Move(1, 1));
  sequence->AppendCallback(Note('b'));
  Pass(0.5);
  moved->Owner().DestroyNow();
  RunFrames(60);
  EXPECT_EQ(notes, "");
  EXPECT_TRUE(paused.expired());
  EXPECT_TRUE(sequence->HasEnded());
}

TEST_F(Tweening, SequenceOutlivesATargetThatItDestroysItself) {
  const SequencePtr sequence = Sequence::Create();
  sequence->Append(Move(1, 1));
  // The target dies inside the sequence's own last step, when the move on it is already done, so
  // the sequence still completes instead of ending silently.
  sequence->AppendCallback([this] { moved->Owner().DestroyNow(); });
  sequence->OnComplete(Note('c'));
  Pass(1);
  EXPECT_EQ(notes, "c");
}

TEST_F(Tweening, CallbacksMayKillRestartStartAndFail) {
  const SequencePtr sequence = Sequence::Create();
  sequence->AppendCallback([sequence] { sequence->Kill(); });
  sequence->AppendCallback(Note('x'));
  const TweenPtr again = Move(1, 1);
  again->OnComplete([&] {
    notes += 'r';
    // The length check allows one restart: the first completion makes the string one mark long,
    // the second makes it two.
    if (notes.size() == 1) again->Restart();
  });
  Move(1, 1)->OnComplete([this] {
    // Even with no duration, a tween started during a step waits for the next one, so n is missing
    // after the first Pass. The failure that follows must not stop the player or undo this start.
    Move(2, 0)->OnComplete(Note('n'));
    Fail("a broken callback");
  });
  Pass(1);
  EXPECT_EQ(notes, "r");
  ExpectError("a broken callback");
  Pass(1);
  EXPECT_EQ(notes, "rrn");
}

TEST_F(Tweening, PathIsWalkedEvenlyAndLeavesZAlone) {
  moved->SetLocalPosition({0, 0, 7});
  // The path is 30 + 0 + 10 = 40 long, so 4 s means 10 units a second, and 3.5 s ends 5 up the
  // last leg. The repeated point forms a leg of no length, which must take no time.
  Tweens::MoveLocalAlong(*moved, {{0, 0}, {30, 0}, {30, 0}, {30, 10}}, 4)->SetEase(Ease::Linear);
  Pass(2);
  EXPECT_EQ(moved->LocalPosition(), Vec3(20, 0, 7));
  Pass(1.5);
  EXPECT_EQ(moved->LocalPosition(), Vec3(30, 5, 7));
}

TEST_F(Tweening, RotationTakesTheShortestOrTheFullWay) {
  Tweens::Rotate(*moved, {0, 0, 340}, 1)->SetEase(Ease::Linear);
  Pass(0.5);
  EXPECT_NEAR(moved->EulerAngles().z, 350, 0.01);
  Pass(0.5);
  // From 340 to 740 is 400 degrees, so halfway is 540, the same as 180. The shortest way would
  // pass 0 instead.
  Tweens::Rotate(*moved, {0, 0, 740}, 1, Tweens::Turn::FullWay)->SetEase(Ease::Linear);
  Pass(0.5);
  EXPECT_NEAR(moved->EulerAngles().z, 180, 0.01);
}

TEST_F(Tweening, ComponentChainRestartsFromItsFirstValuesAndReportsEachRun) {
  const ObjectRecord record{
      .name = "view",
      .components = {{"TweenComponent",
                      {{"property", "Position"}, {"to", ValueList{80}}, {"ease", "Linear"}, {"next", "shade"}}}},
      .children = {
          {.name = "shade",
           .components = {{"TweenComponent", {{"property", "Alpha"}, {"from", ValueList{1}}, {"to", ValueList{0}}}}}}}};
  SceneObject& view = Instantiate(record, {});
  auto& first = *view.GetComponent<TweenComponent>();
  first.next->onComplete.AddListener(Note('c'));
  // The middle run is cut halfway through the second tween, so only the first and last runs
  // report. Reaching 40 each time shows that the move starts from 0 again, not from the 80 it
  // ended on.
  for (const double cutAfter : {1.0, 0.5, 1.0}) {
    first.Restart();
    Pass(0.5);
    EXPECT_EQ(view.GetTransform().LocalPosition().x, 40);
    Pass(0.5);
    Pass(cutAfter);
  }
  EXPECT_EQ(notes, "cc");
  EXPECT_EQ(first.next->Owner().GetComponent<CanvasGroup>()->Alpha(), 0);
}

TEST_F(Tweening, ClonedAnimationPlaysItsCurvesWhileItIsEnabled) {
  // The later key comes first in the list, and the other leaves out its time and value, which
  // count as 0. Both slopes equal the rise, 40 / 2 = 20, so the curve is a straight line: 2.5 s
  // wraps to 0.5 s and gives 10.
  const ValueList keys{ValueMap{{"time", 2}, {"value", 40}, {"slopeIn", 20}}, ValueMap{{"slopeOut", 20}}};
  const ValueMap clip{{"loop", true}, {"tracks", ValueList{ValueMap{{"path", "arm"}, {"axis", 1}, {"keys", keys}}}}};
  SceneObject& figure =
      Clone(Instantiate({.components = {{"Animation", {{"clip", clip}}}}, .children = {{.name = "arm"}}}, {}));
  const Transform& arm = figure.GetTransform().GetChild(0);
  Pass(2.5);
  EXPECT_FLOAT_EQ(arm.LocalPosition().y, 10);
  figure.SetActive(false);
  Pass(1);
  EXPECT_FLOAT_EQ(arm.LocalPosition().y, 10);
}

}  // namespace
}  // namespace brenix
