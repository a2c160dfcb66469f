// A Lua table as native code holds it. Copies share the table; a default one holds none.
#pragma once

#include <memory>
#include <string_view>

#include "script/binding/conversions.h"

namespace brenix {

class LuaTable {
 public:
  LuaTable() = default;
  LuaTable(lua_State* lua, int index) : table_(std::make_shared<LuaReference>(lua, index)) {}

  explicit operator bool() const { return table_ != nullptr; }
  const void* Identity() const { return table_ ? table_->Identity() : nullptr; }
  void Push(lua_State* lua) const { table_ ? table_->Push(lua) : lua_pushnil(lua); }

  // As a script would read it, metatable and all.
  template <class T>
  T Get(std::string_view key) const {
    std::optional<T> value;
    With([&](lua_State* lua) {
      Lua<std::string_view>::Push(lua, key);
      lua_gettable(lua, 1);
      value.emplace(Lua<T>::Get(lua, 2));
    });
    return std::move(*value);
  }

  // Past any metatable.
  template <class T>
  void Set(std::string_view key, const T& value) const {
    With([&](lua_State* lua) {
      Lua<std::string_view>::Push(lua, key);
      LuaOf<const T>::Push(lua, value);
      lua_rawset(lua, 1);
    });
  }

  template <class T>
  void Append(const T& value) const {
    With([&](lua_State* lua) {
      LuaOf<const T>::Push(lua, value);
      lua_rawseti(lua, 1, static_cast<lua_Integer>(lua_rawlen(lua, 1)) + 1);
    });
  }

  // Makes it that sequence, in place.
  template <class T>
  void Fill(const std::vector<T>& list) const {
    With([&](lua_State* lua) {
      for (size_t i = 0, end = std::max<size_t>(list.size(), lua_rawlen(lua, 1)); i < end; ++i) {
        i < list.size() ? Lua<T>::Push(lua, list[i]) : lua_pushnil(lua);
        lua_rawseti(lua, 1, static_cast<lua_Integer>(i) + 1);
      }
    });
  }

  // Runs `action(lua)`, protected, with the table at index 1.
  template <class Action>
  void With(Action action) const {
    if (!table_) Fail("expected a table, got nil");
    Protected(table_->MainThread(), [&](lua_State* lua) {
      table_->Push(lua);
      action(lua);
    });
  }

 private:
  std::shared_ptr<const LuaReference> table_;
};

template <>
struct Lua<LuaTable> {
  static Fit Rate(lua_State* lua, int index) { return lua_istable(lua, index) ? Fit::Exact : Fit::None; }
  static LuaTable Get(lua_State* lua, int index) {
    if (!lua_istable(lua, index)) FailExpecting("a table", lua, index);
    return {lua, index};
  }
  static void Push(lua_State* lua, const LuaTable& table) { table.Push(lua); }
};

}  // namespace brenix
