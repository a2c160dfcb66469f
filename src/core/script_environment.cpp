#include "core/script_environment.h"

#include "core/upcalls.h"
#include "engine/base/strings.h"
#include "script/lua_state.h"

namespace brenix {

ScriptEnvironment::ScriptEnvironment(Object* self)
    : table_(LuaState::Current().NewEnvironment()), hasScript_(std::make_shared<bool>()) {
  table_.Set("self", self);
}

bool ScriptEnvironment::Run(const std::string& fileName, const std::string& chunkName) {
  // The file may make its object release this environment.
  const ScriptEnvironment kept = *this;
  if (!kept.table_) Fail("there is no environment to run {} in", fileName);
  return *kept.hasScript_ = Upcalls::Current().runScriptFile(kept.table_, fileName, chunkName);
}

void ScriptEnvironment::RunFileOf(const std::string& objectName) {
  if (Run(fmt::format("{}.lua", Trim(BeforeFirst(objectName, '('))), objectName)) Call("DoInit");
}

bool ScriptEnvironment::HasHook(std::string_view name) const {
  bool found = false;
  if (!HasScript()) return false;
  table_.With([&](lua_State* lua) {
    Lua<std::string_view>::Push(lua, name);
    found = lua_gettable(lua, 1) == LUA_TFUNCTION;
  });
  return found;
}

}  // namespace brenix
