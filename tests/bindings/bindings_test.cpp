/*
 * Tests the script bindings by walking what they declare instead of naming classes one by one. One
 * test reads the class registry; the other two hand the text of DescribeBindings() to Lua, where
 * patterns pick out class paths and the indented operations below them. Operations that misbehave
 * are collected in a table, so that a failure lists them together.
 */
#include "bindings/bindings.h"

#include "script/binding/class_registry.h"
#include "script/lua_state.h"
#include "tests/support/script_test.h"

namespace brenix {
namespace {

using Bindings = ScriptTest;

TEST_F(Bindings, EveryClassThatIsExtendedOrDerivedFromIsDeclared) {
  for (const ClassInfo& info : LuaState::Current().Classes().Classes()) {
    // Instance members on a class that is not an instance class mean that something extended it
    // without a declaration.
    EXPECT_TRUE(info.isInstance || info.instanceMembers.empty()) << info.name;
    EXPECT_TRUE(!info.base || info.base->isInstance) << info.name;
  }
}

TEST_F(Bindings, EveryOperationRefusesWhatIsNotItsObjectAndNamesItself) {
  SetGlobal("description", DescribeBindings());
  // A line without indent names a class, and the operations below it belong to that class until
  // the next. The receiver is wrong each time: a plain value, a foreign userdata such as
  // io.stdout, or a destroyed object. The final count keeps the test from passing when the
  // patterns match nothing.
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

// Every member of a live object, and every static one, given nothing, wrong kinds and a destroyed object: each call
// may refuse, with an error that names it, but none may crash, now or in the frames that follow.
TEST_F(Bindings, EveryOperationSurvivesWrongArguments) {
  SetGlobal("description", DescribeBindings());
  // There are 18 argument lists: two without values, then each of the 8 junk values once and three
  // times. Unpacking from 1 to 3 pads the short ones with nil. The live object comes from the
  // first maker that works; where none does, just the static operations are tried.
  Run(R"lua(
    local dead = Engine.SceneObject("dead")
    Engine.Object.DestroyNow(dead)
    local junk = {false, -1, 0.5, "text", {}, {x = "a"}, print, dead}
    local calls = {{}, {nil, nil}}
    for _, value in ipairs(junk) do
      calls[#calls + 1] = {value}
      calls[#calls + 1] = {value, value, value}
    end

    local function specimen(path, class)
      local name = path:match("[%w_]+$")
      local makers = {function() return class.instance end, function() return class() end, function() return class(2, 1) end,
                      function() return Engine.SceneObject(name):AddComponent(name) end}
      for _, make in ipairs(makers) do
        local made, object = pcall(make)
        if made and type(object) == "userdata" then return object end
      end
    end

    -- These write wherever they are told to, which would be beside the test.
    local writers = {SaveText = true, WriteJson = true, ScreenShotToPNG = true}
    local class, live
    tried, unnamed = 0, {}
    for line in description:gmatch("[^\n]+") do
      local path = line:match("^[%w.]+")
      if path then
        class = load("return " .. path)()
        live = specimen(path, class)
      end
      local kind, operation = line:match("^  ([.:])([%w_]+)%(%)")
      if operation and (kind == "." or live) and not writers[operation] then
        for _, arguments in ipairs(calls) do
          local sound, message
          if kind == "." then
            sound, message = pcall(class[operation], table.unpack(arguments, 1, 3))
          else
            sound, message = pcall(class[operation], live, table.unpack(arguments, 1, 3))
          end
          if not sound and not tostring(message):find(operation, 1, true) then unnamed[operation] = tostring(message) end
          tried = tried + 1
        end
      end
    end)lua");
  EXPECT_GT(Eval("tried").AsInteger(), 10000);
  EXPECT_EQ(Eval("unnamed").ToString(), "[]");
  RunFrames(3);
  // Errors that the calls left behind are allowed here, so they are taken and dropped.
  TakeErrors();
}

}  // namespace
}  // namespace brenix
