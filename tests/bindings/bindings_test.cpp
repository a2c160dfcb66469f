#include "bindings/bindings.h"

#include "script/binding/class_registry.h"
#include "script/lua_state.h"
#include "tests/support/script_test.h"

namespace brenix {
namespace {

using Bindings = ScriptTest;

TEST_F(Bindings, EveryClassThatIsExtendedOrDerivedFromIsDeclared) {
  for (const ClassInfo& info : LuaState::Current().Classes().Classes()) {
    EXPECT_TRUE(info.isInstance || info.instanceMembers.empty()) << info.name;
    EXPECT_TRUE(!info.base || info.base->isInstance) << info.name;
  }
}

TEST_F(Bindings, EveryOperationRefusesWhatIsNotItsObjectAndNamesItself) {
  SetGlobal("description", DescribeBindings());
  Run(R"lua(
    local dead = Engine.SceneObject("dead")
    Engine.Object.DestroyNow(dead)
    local strangers, class, tried = {false, 7, "text", {}, print, io.stdout, dead}, nil, 0
    lenient = {}
    for line in description:gmatch("[^\n]+") do
      local path, operation = line:match("^[%w.]+"), line:match("^  :([%w_]+)")
      class = path and load("return " .. path)() or class
      for _, stranger in ipairs(operation and strangers or {}) do
        local sound, message = pcall(class[operation], stranger)
        if sound or not message:find("." .. operation .. ": ", 1, true) then lenient[operation] = true end
        tried = tried + 1
      end
    end
    assert(tried > 1000))lua");
  EXPECT_EQ(Eval("lenient").ToString(), "[]");
}

}  // namespace
}  // namespace brenix
