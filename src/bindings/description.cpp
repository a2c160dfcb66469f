#include <algorithm>

#include "bindings/bindings.h"
#include "script/binding/class_registry.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

std::string Describe(const std::string& name, const Member& member) {
  if (name.starts_with("__")) return name == "__call" && member.isStatic ? "  ()\n" : "";
  if (!member.overloads.empty()) return fmt::format("  {}{}()\n", member.isStatic ? "." : ":", name);
  return fmt::format("  .{}{}{}\n", name, member.isStatic ? "  static" : "", member.setter.call ? "" : "  read-only");
}

std::string DescribeScope(const std::string& path, const LuaTable& scope) {
  const auto& classes = LuaState::Current().Classes().Classes();
  std::map<std::string, LuaTable> tables;
  scope.With([&](lua_State* lua) { tables = Lua<decltype(tables)>::Get(lua, 1); });

  std::string text;
  for (const auto& [name, table] : tables) {
    const auto info = std::ranges::find(classes, name, &ClassInfo::name);
    if (info == classes.end()) continue;
    text += fmt::format("{}.{}{}\n", path, name, info->base ? " : " + info->base->name : "");
    for (const auto* members : {&info->staticMembers, &info->instanceMembers}) {
      for (const auto& [memberName, member] : *members) text += Describe(memberName, member);
    }
    ValueMap constants;
    table.With([&](lua_State* lua) { constants = Lua<ValueMap>::Get(lua, 1); });
    for (const auto& [key, value] : constants) text += fmt::format("  .{} = {}\n", key, value.Snapshot().ToString());
  }
  return text;
}

}  // namespace

std::string DescribeBindings() {
  const LuaTable globals = LuaState::Current().Globals();
  return DescribeScope("Client.Library", globals.Get<LuaTable>("Client").Get<LuaTable>("Library")) +
         DescribeScope("jsonHelper", globals.Get<LuaTable>("jsonHelper")) +
         DescribeScope("Engine", globals.Get<LuaTable>("Engine"));
}

}  // namespace brenix
