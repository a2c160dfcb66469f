/*
 * Exercises the toolbox through Lua snippets given to Run and through direct C++ calls. Snippets
 * report with note, and TakeNotes returns the reports as one text, with spaces between the values
 * of a call and commas between calls, so an expected string checks order as well as content.
 * Logged errors are collected separately by TakeErrors. The queue tests use calls that advance the
 * clock themselves, which gives them exact running times.
 */
#include "core/toolbox/utils.h"

#include "core/toolbox/random_draws.h"
#include "core/work/allocator_queue.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "script/lua_heap.h"
#include "script/lua_state.h"
#include "tests/support/library_test.h"

namespace brenix {
namespace {

using testing::HasSubstr;

class GeneralTools : public LibraryTest {
 protected:
  // Creation order matters: branch comes before twig under root, and the traversal test expects
  // that sibling order. The snippet binds the four names as Lua globals for the later ones.
  GeneralTools() {
    SceneObject& root = SceneObject::Create("root");
    SceneObject::Create("leaf", &SceneObject::Create("branch", &root.GetTransform()).GetTransform());
    SceneObject::Create("twig", &root.GetTransform());
    Run(R"(
      Utils = Lib.Utils
      for _, name in ipairs({ "root", "branch", "leaf", "twig" }) do _G[name] = Engine.SceneObject.Find(name) end
    )");
  }
};

TEST_F(GeneralTools, ComparesParsesAndScramblesValues) {
  // Quarters and halves are exact in binary, so the tolerance is shown to be exclusive: a gap of
  // 0.25 is within 0.5, a gap of 0.5 is not. The math.type check catches a number that comes back
  // equal but of the wrong kind, such as 1.0 for 1. ChangeDir keeps the length, so (3, 4, 0)
  // turned towards z gives 5.
  Run(R"(
    assert(Utils.Equals(1, 1.25, 0.5) and not Utils.Equals(1, 1.5, 0.5))
    assert(Utils.Equals({ x = 1, y = 2 }, { x = 1, y = 2.25 }, 0.5))
    assert(not Utils.Equals({ x = 1, y = 2, z = 0 }, { x = 1, y = 2, z = 1 }, 0.5))
    assert(Utils.Equals("", "") and Utils.Equals(nil, nil) and not Utils.Equals(nil, ""))
    assert(Utils.IsStrEqual(nil, "") and not Utils.IsStrEqual("a", nil))
    assert(Utils.TryParseInt("12", 0) == 12 and Utils.TryParseInt("1.5", 7) == 7 and Utils.TryParseFloat(nil, 2) == 2)
    assert(Utils.Md5("abc") == "900150983cd24fb0d6963f7d28e17f72")
    for _, number in ipairs({ 1, -123456789, 1.0009765625, math.huge }) do
      local back = Utils.Decode(Utils.Encode(number))
      assert(back == number and math.type(back) == math.type(number), number)
    end
    assert(Utils.Encode(1) ~= 1 and Utils.Encode(1.0009765625) ~= 1.0009765625)
    assert(Utils.Decode(Utils.Encode({ x = 1, y = 2, z = 1.0009765625 })).z == 1.0009765625)
    assert(Utils.ChangeDir({ x = 3, y = 4, z = 0 }, { x = 0, y = 0, z = 1 }).z == 5)
    assert(Utils.ToVec3(Utils.ToVec2({ x = 1, y = 2, z = 3 })).z == 3)
    Utils.DoWith(1, noting("won"), noting("lost"))
    Utils.DoWith(-1, noting("won"), nil)
    Utils.Assert(true, "fine")
    Utils.Assert(false, "here")
    Utils.Assert(false)
  )");
  EXPECT_EQ(TakeNotes(), "won");
  EXPECT_THAT(TakeErrors(), testing::ContainsRegex("assert failed here.*assert failed\\."));
}

TEST_F(GeneralTools, ActivatesWholeTreesButDeactivatesOneObject) {
  // Activating leaf by hierarchy also switches on its ancestors. SetChildrenActive changes the own
  // flags of the direct children, so leaf, a grandchild, still reads true while branch and twig
  // read false.
  Run(R"(
    for _, object in ipairs({ root, branch, leaf }) do Utils.SetActiveSelf(object, false) end
    Utils.SetActiveHierarchy(leaf, true)
    note(root.activeSelf, branch.activeSelf, leaf.activeSelf)
    Utils.SetChildrenActive(root, false)
    note(root.activeSelf, branch.activeSelf, leaf.activeSelf, twig.activeSelf)
    Utils.Free(root)
    note(root.activeSelf)
  )");
  // Free clears the active flag at once, but the destruction is checked after a frame; leaf goes
  // with its root.
  RunFrame();
  Run("note(Engine.Object.IsAlive(leaf)); Utils.Free(root); Utils.SetActive(root, true); Utils.SetLayer(nil, 1)");
  EXPECT_EQ(TakeNotes(), "true true true, true false true false, false, false");
}

TEST_F(GeneralTools, WalksDepthFirstUntilToldToStop) {
  // A callback that returns nothing lets the walk continue, and a full walk yields false.
  // Returning true at branch stops before leaf and yields true. Find accepts a name or a
  // predicate.
  Run(R"(
    note(Utils.Traverse(root.transform, function(node) note(node.name) end))
    note(Utils.Traverse(root.transform, function(node) note(node.name); return node.name == "branch" end))
    note(Utils.Find(root.transform, "leaf") == leaf.transform, Utils.Find(root.transform, "none"), Utils.Find(nil, "x"))
    note(Utils.Find(root.transform, function(name) return name:find("^t") ~= nil end).name)
    note(Utils.FindRoot(leaf.transform).name)
    Utils.PrintTransform(root.transform)
  )");
  EXPECT_EQ(TakeNotes(), "root, branch, leaf, twig, false, root, branch, true, true nil nil, twig, root");
  EXPECT_THAT(TakeLog(), HasSubstr("root\n  branch\n    leaf\n  twig\n"));
}

TEST_F(GeneralTools, ReparentsWithOrWithoutThePlacement) {
  SceneObject& twig = *SceneObject::Find("twig");
  SceneObject& branch = *SceneObject::Find("branch");
  twig.GetTransform().SetLocalPosition({10, 0, 0});
  twig.GetTransform().SetLocalScale(Vec3(2));
  twig.layer = 5;
  branch.GetTransform().SetLocalPosition({0, 3, 0});

  // With true, branch keeps its local placement under twig: (10 + 2 * 0, 2 * 3, 0) is (10, 6, 0),
  // and its layer stays 0. With false, the local position is cleared and layer 5 spreads down to
  // leaf.
  Run("Utils.MakeRelation(branch.transform, twig.transform, true)");
  EXPECT_EQ(branch.GetTransform().Position(), Vec3(10, 6, 0));
  EXPECT_EQ(branch.GetTransform().LocalScale(), Vec3(1));
  EXPECT_EQ(branch.layer, 0);
  Run("Utils.MakeRelation(branch, twig, false)");
  EXPECT_EQ(branch.GetTransform().Position(), Vec3(10, 0, 0));
  EXPECT_EQ(SceneObject::Find("leaf")->layer, 5);
}

TEST_F(GeneralTools, SendsByNameAndLeavesScenesToTheFader) {
  struct Fader : Component {
    bool OnMessage(std::string_view name, const Value& argument) override {
      // && binds tighter than the assignment, so asked stores the whole comparison. The two
      // arguments arrive packed in one list.
      return asked = name == "LoadScene" && argument == Value(ValueList{"Game", 7});
    }
    bool asked = false;
  };
  Run("Utils.LoadScene('Game', 7)");
  SceneObject::Find("twig")->tag = "FadeScene";
  const Fader& fader = SceneObject::Find("twig")->AddComponent<Fader>();
  Run(R"(
    Utils.LoadScene('Game', 7)
    note(Utils.Send(leaf, "SetActive", false, 0), leaf.activeSelf, Utils.Send(leaf, "Unknown", 1, 0))
  )");
  EXPECT_TRUE(fader.asked);
  EXPECT_EQ(TakeNotes(), "true false false");
}

TEST_F(GeneralTools, ShrinksAScreenshotAtMostFourfold) {
  Shared<Window>().Open();
  Camera::Main().cullingMask = 1 << 3;
  // Layer numbers wrap at 32: 35 mod 32 is 3, the one bit set in the mask.
  Run("assert(Utils.FindCameraForLayer(35) and not Utils.FindCameraForLayer(4))");
  // The first argument counts halvings: 1 divides the height by 2, while 9 is held at two halvings
  // and divides it by 4.
  for (const auto& [power, divisor] : {std::pair(1, 2), {9, 4}}) {
    Run(fmt::format("Utils.ScreenShotToPNG({}, Utils.StreamingAssetsDir .. '/shot.png')", power));
    EXPECT_EQ(DecodeBitmap(*ReadFile(CacheFolder() + "/shot.png")).height, Screen::Height() / divisor);
  }
}

TEST_F(GeneralTools, HandsBackWhatTheInterpreterKeptForReuseWhenTheGameAsks) {
  const LuaHeap& heap = LuaState::Current().Heap();
  const auto makeGarbage = [&] {
    Run("local made = {} for i = 1, 100000 do made[i] = {i} end made = nil collectgarbage()");
    // Without a reserve of over 1 MiB beforehand, the zero expected after the release would prove
    // nothing.
    ASSERT_GT(heap.SpareBytes(), 1u << 20);
  };
  makeGarbage();
  Run("Utils.RequireGC()");
  EXPECT_EQ(heap.SpareBytes(), 0u);
  makeGarbage();
  Device::ReleaseFreedMemory();
  EXPECT_EQ(heap.SpareBytes(), 0u);
}

TEST_F(GeneralTools, WalksASequenceOfUnknownKind) {
  std::string seen;
  // A map yields one list per entry, with the key in front, hence k. The null value and the number
  // 3 contribute no element.
  for (const Value& sequence : {Value(ValueList{"a", "b"}), Value(ValueMap{{"k", "v"}}), Value(), Value(3)}) {
    AOTSafe::Foreach(sequence, [&](const Value& element) {
      seen += (element.Is(Value::Kind::List) ? element.AsList().front() : element).AsText();
    });
  }
  EXPECT_EQ(seen, "abk");
  EXPECT_THAT(TakeErrors(), HasSubstr("Object does not implement IEnumerable interface"));
}

using Draws = LibraryTest;

TEST_F(Draws, FollowTheWeightsAndNeverPickAZero) {
  Random::Seed(1);
  // counts has no entry for index 1 or for never, so drawing either would fail on nil arithmetic.
  // A weight of 1 out of 4 gives about 1000 of 4000 draws; the margin of 150 is over five standard
  // deviations of about 27.
  Run(R"(
    local pond, rare, counts = Lib.Pond({ 1, 0, 3 }), {}, { [0] = 0, [2] = 0, common = 0 }
    counts[rare] = 0
    for _ = 1, 4000 do
      local index, object = pond:Draw(), Lib.Utility.RandomObjectByWeight({ [rare] = 1, never = 0, common = 3 })
      counts[index], counts[object] = counts[index] + 1, counts[object] + 1
    end
    assert(math.abs(counts[0] - 1000) < 150 and math.abs(counts[rare] - 1000) < 150)
    note(Lib.Pond({}):Draw(), Lib.Pond({ 0, 0 }):Draw(), Lib.Utility.RandomObjectByWeight({}))
    note(table.unpack(Lib.Pond({ 2, -1 }).items))
  )");
  // items holds running totals after a leading zero: 0, 0 + 2, 2 - 1. A negative weight is logged
  // with its index but still added.
  EXPECT_EQ(TakeNotes(), "-1 -1 nil, 0.0 2.0 1.0");
  EXPECT_THAT(TakeErrors(), HasSubstr("weight 1 < 0"));
  // The totals are 0, 1, 4, 4. A value of 4, the very end of the range, belongs to index 1 and not
  // to the weightless index 2.
  EXPECT_EQ(Pond({1, 3, 0}).IndexAt(4), 1);
  EXPECT_EQ(Utility::RandomObjectByWeight({{"A", 0}, {"B", 0}}), Value("B"));
}

class DeferredCalls : public LibraryTest {
 protected:
  static Behaviour& NewOwner() { return SceneObject::Create("owner").AddComponent<Behaviour>(); }

  // The call advances the clock while it runs, so the queue measures seconds as its duration. The
  // returned record is what Remove takes.
  std::shared_ptr<FuncRec> Queue(Behaviour& owner, std::string name, double seconds = 0) {
    const auto call = [this, seconds](const ValueList& arguments) {
      GetClock().Advance(seconds);
      ran += arguments.at(0).AsText();
    };
    return AllocatorQueue::instance().Append(&owner, call, {name});
  }

  std::string CallsOfAFrame() {
    RunFrame();
    return std::exchange(ran, {});
  }

  std::string ran;
};

TEST_F(DeferredCalls, KeepOneCallForEachOwnerAtTheBack) {
  Behaviour& owner = NewOwner();
  // c replaces a, which has the same owner, and goes behind b. Removing the stale record of a must
  // then leave c in the queue.
  const auto replaced = Queue(owner, "a");
  Queue(NewOwner(), "b");
  Queue(owner, "c");
  AllocatorQueue::instance().Remove(replaced);
  AllocatorQueue::instance().Remove(Queue(NewOwner(), "d"));
  EXPECT_EQ(CallsOfAFrame(), "bc");
}

TEST_F(DeferredCalls, StopOnceTheBudgetIsCrossed) {
  // a ends at 0.015 s, still within the budget. b crosses it at 0.030 s but is completed, and c
  // waits for the next frame.
  for (const char* name : {"a", "b", "c"}) Queue(NewOwner(), name, 0.015);
  EXPECT_EQ(CallsOfAFrame(), "ab");
  EXPECT_EQ(CallsOfAFrame(), "c");
}

TEST_F(DeferredCalls, EndTheFrameAtADeadOwnerAndCarryTheTimeOver) {
  // The dead owner of x ends the first frame after a. The 0.015 s already used carry over, so b
  // reaches 0.030 s and c has to wait; a fresh budget would have let both run.
  Behaviour& doomed = NewOwner();
  Queue(NewOwner(), "a", 0.015);
  Queue(doomed, "x");
  for (const char* name : {"b", "c"}) Queue(NewOwner(), name, 0.015);
  doomed.DestroyNow();
  EXPECT_EQ(CallsOfAFrame(), "a");
  EXPECT_EQ(CallsOfAFrame(), "b");
}

}  // namespace
}  // namespace brenix
