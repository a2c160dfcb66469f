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

std::string DescribeClass(const std::string& path, const ClassInfo& info, const LuaTable& table) {
  std::string text = fmt::format("{}{}\n", path, info.base ? " : " + info.base->name : "");
  for (const auto* members : {&info.staticMembers, &info.instanceMembers}) {
    for (const auto& [memberName, member] : *members) text += Describe(memberName, member);
  }
  // Classes nested in it, "Outer.Inner", follow it instead of being listed as its constants.
  std::map<std::string, const ClassInfo*> nested;
  for (const ClassInfo& other : LuaState::Current().Classes().Classes()) {
    if (other.name.starts_with(info.name + ".") && other.name.find('.', info.name.size() + 1) == std::string::npos) {
      nested.emplace(other.name.substr(info.name.size() + 1), &other);
    }
  }
  ValueMap constants;
  table.With([&](lua_State* lua) { constants = Lua<ValueMap>::Get(lua, 1); });
  for (const auto& [key, value] : constants) {
    if (!nested.contains(key)) text += fmt::format("  .{} = {}\n", key, value.Snapshot().ToString());
  }
  for (const auto& [name, inner] : nested) {
    text += DescribeClass(fmt::format("{}.{}", path, name), *inner, table.Get<LuaTable>(name));
  }
  return text;
}

std::string DescribeScope(const std::string& path, const LuaTable& scope) {
  const auto& classes = LuaState::Current().Classes().Classes();
  std::map<std::string, LuaTable> tables;
  scope.With([&](lua_State* lua) { tables = Lua<decltype(tables)>::Get(lua, 1); });

  std::string text;
  for (const auto& [name, table] : tables) {
    const auto info = std::ranges::find(classes, name, &ClassInfo::name);
    if (info != classes.end()) text += DescribeClass(fmt::format("{}.{}", path, name), *info, table);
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
