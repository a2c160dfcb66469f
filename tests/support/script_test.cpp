/*
 * Runs Lua source in the current interpreter and brings results back as Values. Prepare binds the
 * framework and sets `Lib`, both at construction and after each Restart, so that scripts find the
 * same globals either way.
 */
#include "tests/support/script_test.h"

#include "player/player.h"
#include "script/lua_state.h"

namespace brenix {

void PrintTo(const Value& value, std::ostream* out) { *out << value.ToString() << " (" << value.KindName() << ")"; }

ScriptTest::ScriptTest() { Prepare(); }

void ScriptTest::Restart() {
  EngineTest::Restart();
  Prepare();
}

void ScriptTest::Run(const std::string& source) { LuaState::Current().Run(source, "test"); }

Value ScriptTest::Eval(const std::string& expression) {
  // The parentheses cut the expression to exactly one value, nil if it yields none, so there is a
  // front to take.
  return LuaState::Current().Run("return (" + expression + ")", "test").front().Snapshot();
}

std::string ScriptTest::ErrorOf(const std::string& source) {
  return FailureOf([&] { Run(source); });
}

void ScriptTest::SetGlobal(const std::string& name, const Value& value) {
  LuaState::Current().Globals().Set(name, value);
}

void ScriptTest::Prepare() {
  AssembleFramework();
  Run("Lib = Client.Library");
}

}  // namespace brenix
