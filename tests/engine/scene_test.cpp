/*
 * Checks when the hooks of components run, how routines wait and end, how transforms combine and
 * how records become objects. Hooks and routines write words into one shared journal, each
 * followed by a space, and TakeNotes returns the text and empties it. An expectation therefore
 * covers what happened since the last TakeNotes, in exact order. Errors that the engine logs are
 * taken apart from the notes, through TakeErrors or ExpectError.
 */
#include "engine/scene/scene.h"

#include "engine/base/scope_exit.h"
#include "engine/scene/instantiate.h"
#include "tests/support/engine_test.h"

namespace brenix {
namespace {

struct Journal {
  std::string text;
};

void Note(const std::string& entry) { Shared<Journal>().text += entry + " "; }
std::string TakeNotes() { return std::exchange(Shared<Journal>().text, ""); }

// Notes each hook, and lets a test act from inside one.
struct Probe : Behaviour {
  // The action comes last because it may destroy this probe: after it no member is touched, and
  // the note is already written.
  void Hook(const std::string& name) {
    Note(Name() + "." + name);
    if (name == trigger) action();
  }
  void OnCreate() override { Hook("create"); }
  void OnEnable() override { Hook("enable"); }
  void OnStart() override { Hook("start"); }
  void OnUpdate() override { Hook("update"); }
  void OnLateUpdate() override { Hook("late"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }
  void OnFocus(bool) override { Hook("focus"); }
  void OnQuit() override { Hook("quit"); }
  bool OnMessage(std::string_view name, const Value& argument) override {
    return name == "Ping" && (Note(argument.ToString()), true);
  }
  void Fields(FieldList& fields) override {
    Behaviour::Fields(fields);
    fields("targets", targets);
    fields("tint", tint);
  }

  std::string trigger;
  Delegate<void()> action;
  std::vector<Handle<Probe>> targets;
  Color tint;
};

struct Quiet : Behaviour {
  Routine Pause(double seconds) {
    // The guard lives in the coroutine's frame, so "released" is noted after "paused" when the
    // wait completes, and alone when the routine is stopped halfway.
    const ScopeExit guard([] { Note("released"); });
    co_await Seconds(seconds);
    Note("paused");
  }
};

const RegisterComponent<Probe> kRegistered;

template <class T = Probe>
T& Make(const std::string& name, Component* parent = nullptr) {
  return SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr).AddComponent<T>();
}

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }

using Hooks = EngineTest;
using Routines = EngineTest;
using Transforms = EngineTest;
using Instantiation = EngineTest;

TEST_F(Hooks, RunInOrderThroughABehavioursLife) {
  Probe& parent = Make("a");
  parent.Owner().SetActive(false);
  // Under an inactive parent the child gets no hook yet, not even create; its first hooks come
  // once the parent is activated.
  const Handle child = Make("b", &parent);
  EXPECT_EQ(TakeNotes(), "a.create a.enable a.disable ");
  parent.Owner().SetActive(true);
  RunFrame();
  EXPECT_EQ(TakeNotes(), "a.enable b.create b.enable a.start b.start a.update b.update a.late b.late ");
  child->SetEnabled(false);
  application->SetFocused(false);
  EXPECT_TRUE(child->Owner().SendMessage("Ping", 7));
  EXPECT_FALSE(child->Owner().SendMessage("Pong", 8));
  EXPECT_EQ(TakeNotes(), "b.disable a.focus b.focus 7 ");
  parent.Owner().DestroyAtFrameEnd();
  RunFrame();
  // The parent lives through the whole frame before it is destroyed. The child was disabled by
  // hand, so it has neither an update nor a second disable.
  EXPECT_EQ(TakeNotes(), "a.update a.late a.disable a.destroy b.destroy ");
  EXPECT_TRUE(Contains(FailureOf([&] { child->Name(); }), "after it was destroyed"));
}

TEST_F(Hooks, MayDestroyTheirOwnObjectOrItsParentFromAnyStage) {
  for (const char* stage : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
    for (const bool ofParent : {false, true}) {
      const Handle parent = Make<Quiet>("parent").Owner();
      // The parent is inactive while the probe is set up, so that even its create hook finds the
      // trigger and the action in place.
      parent->SetActive(false);
      const Handle probe = Make("p", &parent->GetTransform());
      probe->trigger = stage;
      probe->action = [&, self = &probe->Owner()] { (ofParent ? *parent : *self).DestroyNow(); };
      parent->SetActive(true);
      RunFrame();
      // The stages "disable" and "destroy" have not come up in the frame; these calls bring them
      // about. The handles tell whether an earlier stage has already destroyed the object.
      if (probe) probe->Owner().DestroyNow();
      if (parent) parent->DestroyNow();
      RunFrame();
      const std::string notes = TakeNotes();
      // "p.destroy " has 10 characters and find returns its first place, so equality means that
      // destroy ran once and no hook followed it.
      EXPECT_EQ(notes.find("p.destroy"), notes.size() - 10) << stage << ": " << notes;
      EXPECT_EQ(Scene::Current().ObjectCount(), 0);
    }
  }
}

TEST_F(Hooks, OneThatFailsIsLoggedAndTheFrameGoesOn) {
  Probe& failing = Make("a");
  failing.trigger = "update";
  failing.action = [] { Fail("broken"); };
  Make("b");
  RunFrame();
  EXPECT_TRUE(TakeNotes().ends_with("a.update b.update a.late b.late "));
  EXPECT_EQ(TakeErrors(), "broken");
}

TEST_F(Hooks, ANewSceneSparesOnlyWhatIsKept) {
  const Handle kept = Make("kept"), dropped = Make("dropped");
  kept->Owner().KeepAcrossScenes();
  Scene::Current().Replace("Next", [] { Make("new"); });
  application->RequestQuit(3);
  RunFrame();
  EXPECT_TRUE(kept && !dropped);
  TakeNotes();
  // The quit was requested before, so Run goes to the quit hooks without another update and
  // returns the requested code.
  EXPECT_EQ(application->Run(), 3);
  EXPECT_EQ(TakeNotes(), "kept.quit new.quit ");
}

Routine Story(Handle<Quiet> other, bool* ready) {
  Note("first");
  co_await EndOfFrame();
  Note("drawn");
  co_await other->Pause(0.5);
  co_await Until([ready] { return *ready; });
  Note("last");
}

TEST_F(Routines, WaitForFramesGameTimeConditionsAndEachOther) {
  Quiet& runner = Make<Quiet>("runner");
  bool ready = false;
  const RoutineHandle run = runner.StartRoutine(Story(runner, &ready));
  EXPECT_EQ(TakeNotes(), "first ");
  GetClock().SetTimeScale(0.5);
  RunFrames(60);
  // The pause starts at the end of the first frame, so 59 of the 60 frames count towards it. At
  // half speed it needs 60, and the next frame completes them.
  EXPECT_EQ(TakeNotes(), "drawn ");
  RunFrame();
  EXPECT_EQ(TakeNotes(), "paused released ");
  ready = true;
  RunFrame();
  EXPECT_EQ(TakeNotes(), "last ");
  EXPECT_FALSE(run->IsRunning());
}

TEST_F(Routines, StopWithTheirOwnersObjectButNotWhenItIsDisabled) {
  Quiet& runner = Make<Quiet>("runner");
  runner.StartRoutine(runner.Pause(1));
  runner.SetEnabled(false);
  EXPECT_EQ(TakeNotes(), "");
  runner.Owner().SetActive(false);
  EXPECT_EQ(TakeNotes(), "released ");
  runner.StartRoutine(runner.Pause(1));
  ExpectError("\"runner\" is inactive");
}

TEST_F(Routines, OneWhoseObjectDiesEndsAndItsCallerGoesOn) {
  Quiet& other = Make<Quiet>("other");
  bool ready = true;
  Make<Quiet>("runner").StartRoutine(Story(other, &ready));
  RunFrame();
  // Story runs on "runner" but waits for a pause that belongs to "other". When that dies the wait
  // ends, and since ready is already true the story reaches its last note.
  other.Owner().DestroyNow();
  RunFrames(2);
  EXPECT_EQ(TakeNotes(), "first drawn released last ");
}

Routine Act(Delegate<void()> action) {
  co_await NextFrame();
  action();
  Note("acted");
  co_await NextFrame();
  Note("too late");
}

Routine Outer(Delegate<void()> action) { co_await Act(action); }

TEST_F(Routines, MayDestroyTheirOwnerOrFailInsideAStep) {
  Quiet& runner = Make<Quiet>("runner");
  runner.StartRoutine(Outer([] { Fail("broken"); }));
  runner.StartRoutine(Outer([&] { runner.Owner().DestroyNow(); }));
  RunFrames(3);
  // The one "acted" is from the second routine: the step that destroys its owner still runs on to
  // its next wait, where it ends. The first throws before its note, and its error does not stop
  // the second.
  EXPECT_EQ(TakeNotes(), "acted ");
  EXPECT_EQ(TakeErrors(), "broken");
}

TEST_F(Transforms, ComposeAndKeepTheirWorldPlacementOnRequest) {
  Transform& parent = SceneObject::Create("parent").GetTransform();
  Transform& child = SceneObject::Create("child", &parent).GetTransform();
  child.SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(Near(child.Position(), {1, 0, 0}));
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  parent.SetLocalEulerAngles({0, 0, 90});
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by 10
  // along x.
  EXPECT_TRUE(Near(child.Position(), {10, 2, 0}));
  EXPECT_TRUE(Near(child.InverseTransformPoint({10, 4, 0}), {1, 0, 0}));
  EXPECT_EQ(SceneObject::Find("parent/child"), &child.Owner());
  EXPECT_TRUE(Contains(FailureOf([&] { parent.SetParent(&child, false); }), "own ancestor"));
  child.SetParent(nullptr, true);
  EXPECT_TRUE(Near(child.LocalPosition(), {10, 2, 0}) && Near(child.LocalScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(child.LocalEulerAngles(), {0, 0, 90}));
  parent.SetLocalScale({-1, 1, 1});
  child.SetParent(&parent, false);
  child.SetEulerAngles({0, 0, 180});
  EXPECT_TRUE(Near(glm::normalize(child.TransformPoint({0, 1, 0}) - child.Position()), {0, -1, 0}));
  EXPECT_TRUE(Near(EulerFromRotation(RotationFromEuler({20, 250, -30})), {20, 250, 330}));
}

TEST_F(Transforms, ARectangleFollowsItsAnchorsAndGainingOneKeepsHandles) {
  LayoutRect& parent = SceneObject::Create("parent").GetLayoutRect();
  SceneObject& object = SceneObject::Create("child", &parent);
  const Handle transform = object.GetTransform();
  EXPECT_FALSE(object.GetComponent<LayoutRect>());
  LayoutRect& rect = object.AddComponent<LayoutRect>();
  EXPECT_TRUE(transform == &rect);
  rect.Place({0, 1}, {1, 1}, {0, -10}, {-20, 20});
  parent.SetSizeDelta({300, 200});
  // Stretched between the parent's upper corners, the width is 300 - 20 = 280, while the height is
  // the bare 20. The centre lies 10 below the top edge at 100, so the upper right corner is at
  // (140, 100).
  EXPECT_EQ(rect.Size(), Vec2(280, 20));
  EXPECT_TRUE(Near(rect.WorldCorners()[2], {140, 100, 0}));
  rect.SetLocalPosition({5, 0, 0});
  // Anchored positions count from the middle of the parent's top edge, (0, 100), hence 0 - 100 =
  // -100.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, -100));
}

ObjectRecord Pair(const ValueMap& fields) {
  return {.name = "a", .components = {{"Probe", fields}}, .children = {{.name = "b", .components = {{"Probe"}}}}};
}

TEST_F(Instantiation, ACloneRepointsOnlyReferencesIntoItself) {
  Probe& outsider = Make("outsider");
  // In a record "b" is a child's path and "/" the object itself.
  Probe& original = *Instantiate(Pair({{"targets", ValueList{"b", "/"}}, {"tint", "#f00"}}), {}).GetComponent<Probe>();
  original.targets.emplace_back(outsider);
  TakeNotes();
  const Probe& copy = *Clone(original.Owner(), {.active = false}).GetComponent<Probe>();
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(copy.targets.at(0)->GetTransform().Path(), "a(Clone)/b");
  EXPECT_TRUE(copy.targets.at(1) == &copy && copy.targets.at(2) == &outsider);
  EXPECT_EQ(copy.tint, (Color{1, 0, 0, 1}));
}

TEST_F(Instantiation, ABadRecordSaysWhereAndLeavesNothing) {
  const std::pair<ObjectRecord, const char*> cases[] = {
      {Pair({{"speed", 1}}), "a: Probe: unknown field \"speed\""},
      {Pair({{"enabled", 1}}), "a: Probe: field \"enabled\": expected a flag, found an integer"},
      {Pair({{"targets", ValueList{"c"}}}), "a: Probe: field \"targets\": there is no object \"c\""},
      {{.name = "a", .components = {{"Nothing"}}}, "a: unknown component \"Nothing\""},
  };
  for (const auto& [record, expected] : cases) EXPECT_EQ(FailureOf([&] { Instantiate(record, {}); }), expected);
  EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

}  // namespace
}  // namespace brenix
