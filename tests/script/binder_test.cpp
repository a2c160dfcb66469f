/*
 * Binds a small set of C++ types to Lua and checks from scripts what crosses the border:
 * arguments, results, callbacks, events, errors and object lifetimes. The fixture's constructor
 * registers the types in the globals of the current Lua state, and the tests then run chunks
 * against them, reading results back through Eval or asserting inside the script. Chunks of one
 * test share those globals, so what one leaves in a global the next can use. Tests of routines and
 * component events also have to run frames, since nothing is reported before then.
 */
#include "script/binder.h"

#include "engine/scene/scene.h"
#include "script/lua_state.h"
#include "tests/support/script_test.h"

namespace brenix {
namespace {

// Angry is 3 where its position would give 1, so a script that reads 3 got the value and not the
// index.
enum class Mood { Calm, Angry = 3 };

// One member for each kind of binding: a method, a number, a value of any Lua type, a callback and
// an event.
struct Animal : Object {
  std::string Speak() const { return "..."; }
  int legs = 4;
  Value toy;
  Delegate<int(int)> trick;
  Event<int> onFed;
};

struct Dog : Animal {};
// Never bound itself. Dog.Puppy returns one, and the script must be able to use it as a Dog, its
// nearest bound base.
struct UnboundPuppy : Dog {};

struct Ticker : Behaviour {
  // The delegate is taken by value, so the coroutine's frame owns it across the frames. The loop
  // has no end of its own: it stops when the routine is dropped, as when its owner is destroyed.
  Routine Count(Delegate<void(int)> report) {
    for (int i = 1;; ++i) {
      report(i);
      co_await NextFrame();
    }
  }
  void OnUpdate() override { onUpdate(); }
  Event<> onUpdate;
};

// Registers the component while the program starts, before any test asks AddComponent for "Ticker"
// by name.
const RegisterComponent<Ticker> kRegistered;

class Binder : public ScriptTest {
 protected:
  Binder() {
    const LuaTable scope = LuaState::Current().Globals();
    Enum<Mood>(scope, "Mood");
    // Dog is bound before its base Animal, so binding must not depend on the base coming first.
    // Both have a Speak: without an argument the call reaches Animal's, with a number Dog's.
    Class<Dog, Animal>(scope, "Dog")
        .Constructor<>()
        .Static("Puppy", [] { return std::make_shared<UnboundPuppy>(); })
        .Method("Speak", [](Dog&, int times) { return fmt::format("woof x{}", times); });
    // No constructor is bound here, which is why a script that calls Animal() gets an error.
    Class<Animal>(scope, "Animal")
        .Method<&Animal::Speak>("Speak")
        .Field<&Animal::legs>("legs")
        .Field<&Animal::toy>("toy")
        .Field<&Animal::trick>("trick")
        .Field<&Animal::onFed>("onFed");
    Extend<Animal>(scope).Method("Perform", [](Animal& animal, int number) { return animal.trick(number); });
    Class<Ticker, Behaviour>(scope, "Ticker").Method<&Ticker::Count>("Count").Field<&Ticker::onUpdate>("onUpdate");
    // The overloads of Pick differ in the kind or the count of their parameters, and each answers
    // with its own name. The one with three parameters also serves shorter calls: Pick(1, print)
    // leaves the flag false and gives "three, padded".
    Toolbox(scope, "Box")
        .Static("Pick", [](int) { return "integer"; })
        .Static("Pick", [](float) { return "float"; })
        .Static("Pick", [](const std::string&) { return "text"; })
        .Static("Pick", [](Vec2) { return "2D"; })
        .Static("Pick", [](Vec3) { return "3D"; })
        .Static("Pick", [](Animal&) { return "animal"; })
        .Static("Pick", [](int, Delegate<void()>, bool flag) { return flag ? "three" : "three, padded"; })
        .Static("Divide", [](int64_t a, int64_t b) { return std::pair(a / b, a % b); })
        .Static("Reverse", [](const std::vector<std::string>& list) { return std::vector(list.rbegin(), list.rend()); })
        .Static("Fill", [](const LuaTable& table) { table.Fill(std::vector{7}); })
        .Static("Doubler", [] { return Delegate<int(int)>([](int n) { return 2 * n; }); })
        .Static("Same", [](Delegate<int(int)> a, Delegate<int(int)> b) { return a == b; });
  }
};

// Lua's own number subtypes decide between 1 and 1.0, and the string '1' stays text though Lua
// could turn it into a number.
TEST_F(Binder, ChoosesOverloadsByCountAndKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"Box.Pick(1)", "integer"},
      {"Box.Pick(1.0)", "float"},
      {"Box.Pick('1')", "text"},
      {"Box.Pick{x = 1, y = 2}", "2D"},
      {"Box.Pick(Lib.Vector3ForLua.CreateVector3ForLua(1, 2, 3))", "3D"},
      {"Box.Pick(Dog())", "animal"},
      {"Box.Pick(1, print)", "three, padded"},
      {"Box.Pick(1, nil, true)", "three"},
      {"Dog():Speak()", "..."},
      {"Dog.Puppy():Speak(2)", "woof x2"},
  };
  for (const auto& [call, expected] : cases) EXPECT_EQ(Eval(call), expected) << call;
}

TEST_F(Binder, ARandomRangeIsWholeOnlyWhenBothEndsAre) {
  Run(R"(
    local Range = Engine.Random.Range
    assert(math.type(Range(0, 5)) == "integer")
    assert(math.type(Range(0, 1.0)) == "float" and math.type(Range(0.0, 1)) == "float"))");
}

// The largest integer would lose its last digits if it passed through a double, and "a\0" would
// lose its zero byte if it passed as a C string. Fill must also drop old entries, leaving one of
// the three. The rawequal check asks for one Lua object per scene object, however it is reached.
TEST_F(Binder, CarriesValuesBothWays) {
  Run(R"(
    local quotient, rest = Box.Divide(math.maxinteger, 2)
    assert(quotient == math.maxinteger // 2 and rest == 1)
    assert(table.concat(Box.Reverse{"a\0", "b"}) == "ba\0")
    local filled = {1, 2, 3}
    Box.Fill(filled)
    assert(#filled == 1 and filled[1] == 7)
    local dog, toy = Dog(), {}
    dog.toy = toy
    assert(dog.toy == toy and Mood.Angry == 3)
    dog.trick = Box.Doubler()
    assert(dog:Perform(4) == 8 and dog.trick(5) == 10 and Box.Same(dog.trick, dog.trick))
    local object = Engine.SceneObject("one")
    assert(rawequal(Engine.SceneObject.Find("one").transform.sceneObject, object)))");
}

TEST_F(Binder, NamesTheMemberWhenAScriptGetsItWrong) {
  // Both names are globals, because the cases below run as chunks of their own and could not see
  // locals.
  Run(R"(dead = Engine.SceneObject("dead") deadTransform = dead.transform Engine.Object.Destroy(dead))");
  RunFrame();
  // An inherited member is reported under the class that binds it, Animal.Perform, but an unknown
  // one under the class of the object, Dog.wings. The number 1 << 40 is a valid Lua integer that
  // does not fit the int behind legs.
  const std::pair<const char*, const char*> cases[] = {
      {"Dog():Speak('loud')", "test:1: Dog.Speak: argument 1: expected an integer, got a string"},
      {"Dog():Perform()", "Animal.Perform: argument 1: expected an integer, got nil"},
      {"Dog().Perform(io.stdout, 1)", "Animal.Perform: self: expected Animal, got a userdata"},
      {"Dog().legs = 1 << 40", "Animal.legs: argument 1: 1099511627776 is out of range"},
      {"Dog().wings = 2", "Dog.wings: there is no such member"},
      {"Animal()", "Animal cannot be constructed"},
      {"Engine.Time.frameCount = 0", "Time.frameCount: it cannot be assigned"},
      {"Box.Reverse{{}}", "Box.Reverse: argument 1: expected a string, got a table"},
      {"dead:SetActive(true)", "SceneObject.SetActive: self: expected SceneObject, got a destroyed SceneObject"},
      {"return deadTransform.childCount", "Transform.childCount: self: expected Transform, got a destroyed"},
      {"Engine.SceneObject('a').transform:GetChild(0)", "Transform.GetChild: \"a\" has no child 0"},
  };
  for (const auto& [source, expected] : cases) EXPECT_TRUE(Contains(ErrorOf(source), expected));
  // IsAlive has to accept a destroyed object and answer false, where the members above raise an
  // error.
  EXPECT_EQ(Eval("Engine.Object.IsAlive(dead)"), false);
}

// Count is added twice and removed once, so one subscription is left. The first call adds 2 and a
// listener clears the list during it, so the second adds nothing and meals stays 2.
TEST_F(Binder, AScriptCanUnsubscribeWithTheSameFunction) {
  Run(R"(
    local dog, meals = Dog(), 0
    local function count(n) meals = meals + n end
    dog.onFed = count
    dog.onFed:AddListener(function() dog.onFed:RemoveAllListeners() end)
    dog.onFed:AddListener(count)
    dog.onFed:RemoveListener(count)
    dog.onFed(2)
    dog.onFed(2)
    assert(meals == 2))");
}

// The callback is made inside a coroutine that has ended and may be collected before the first
// frame. Calling Count runs none of its body, hence the empty list until the routine is started.
TEST_F(Binder, AKeptCallbackOutlivesItsCoroutineAndMayDestroyItsOwner) {
  Run(R"(
    seen = {}
    coroutine.wrap(function()
      local ticker = Engine.SceneObject("ticker"):AddComponent("Ticker")
      local routine = ticker:Count(function(i)
        seen[#seen + 1] = i
        if i == 2 then Engine.Object.DestroyNow(ticker.sceneObject) collectgarbage() end
      end)
      assert(#seen == 0)
      ticker:StartRoutine(routine)
    end)()
    collectgarbage())");
  // Taken after the setup and before the frames, so that the difference below is the callback's
  // own reference, given up with the destroyed ticker.
  const int references = LuaState::Current().ReferenceCount();
  RunFrames(3);
  EXPECT_EQ(Eval("seen"), Value(ValueList{1, 2}));
  EXPECT_EQ(LuaState::Current().ReferenceCount(), references - 1);
}

TEST_F(Binder, AScriptErrorIsLoggedWithItsPlaceAndTheNextFrameRuns) {
  Run(R"(frames = 0
    local function explode() error("boom") end
    local dog = Dog()
    dog.trick = function() explode() end
    Engine.SceneObject("ticker"):AddComponent("Ticker").onUpdate = function()
      frames = frames + 1
      if frames == 1 then dog:Perform(1) end
    end)");
  RunFrames(2);
  const std::string errors = TakeErrors();
  EXPECT_TRUE(errors.starts_with("test:2: boom\nstack traceback:")) << errors;
  EXPECT_TRUE(Contains(errors, "test:7:"));
  EXPECT_EQ(Eval("frames"), 2);
}

TEST_F(Binder, EnvironmentsKeepTheirGlobalsAndModulesComeFromTheLoader) {
  LuaState& lua = LuaState::Current();
  // The loader may change the name it is given. Here "a" becomes "a.lua", and the module returns
  // its second argument, so own shows that require passed the changed name on.
  lua.SetLoader([](std::string& name) { return "return select(2, ...), '" + (name += ".lua") + "'"; });
  const LuaTable environment = lua.NewEnvironment();
  EXPECT_EQ(lua.Run("own = require 'a' print(own, 1) return own, 2", "chunk", environment), (ValueList{"a.lua", 2}));
  EXPECT_EQ(TakeLog(), "a.lua\t1");
  EXPECT_TRUE(Eval("own").IsNothing());
  // A table that contains itself has no finite copy as a Value, so the conversion must fail
  // instead of descending for ever.
  EXPECT_TRUE(Contains(FailureOf([&] { Eval("(function(t) t.t = t return t end){}"); }), "holds itself"));
}

// With three components alpha is filled in as opaque, 1 or 255, but with none it is 0. Changing
// vector.x to 9 after the conversion must leave the copy at 1.
TEST_F(Binder, ValueTypesCopyOnConversion) {
  Run(R"(
    assert(Lib.ColorForLua.CreateColorForLua(0.5, 0.5, 0.5).a == 1 and Lib.ColorForLua.CreateColorForLua().a == 0)
    assert(Lib.Color32ForLua.CreateColor32ForLua(10, 20, 30):ToColor32().a == 255)
    local pair = Lib.Color2ForLua.CreateColor2ForLua{ca = Engine.Color.white, cb = Engine.Color.black}:ToColor2()
    assert(pair.ca.r == 1 and pair.cb.r == 0)
    local vector = Lib.Vector3ForLua(1, 2, 3)
    local copy = vector:ToVector3()
    vector.x = 9
    assert(copy.x == 1 and Lib.QuaternionForLua(1, 2, 3, 4):ToQuaternion().w == 4))");
}

// The letter of a string depends on its length and the numbers in a table on the round, so bytes
// left from a neighbour or an earlier round would show as a mismatch.
TEST_F(Binder, TheInterpreterKeepsWhatItHoldsIntactAsBlocksGrowShrinkAndAreFreed) {
  // Strings and tables of every size, across the sizes that the interpreter's pools hold and those they leave to the
  // system, grown, emptied, collected and made again.
  Run(R"(
    local function text(n) return string.rep(string.char(65 + n % 26), n) end
    for round = 1, 3 do
      local strings, tables = {}, {}
      for n = 1, 700 do strings[n] = text(n) end
      for n = 1, 200 do
        local t = {}
        for k = 1, n do t["k" .. k] = k * round end
        tables[n] = t
      end
      for n = 1, 200, 2 do
        for k = 1, n do tables[n]["k" .. k] = nil end
        tables[n].only = n
      end
      collectgarbage()
      for n = 1, 700 do assert(strings[n] == text(n)) end
      for n = 1, 200 do
        if n % 2 == 1 then
          assert(tables[n].only == n and next(tables[n], "only") == nil)
        else
          for k = 1, n do assert(tables[n]["k" .. k] == k * round) end
        end
      end
    end)");
}

// The pieces of one call are joined into one message, and the exact comparison shows that neither
// "unheard" was recorded.
TEST_F(Binder, ScriptWarningsAreOffUntilAScriptTurnsThemOn) {
  Run(R"(warn("unheard") warn("@on") warn("in ", "two") warn("@off") warn("unheard"))");
  EXPECT_EQ(TakeWarnings(), "Lua warning: in two");
}

}  // namespace
}  // namespace brenix
