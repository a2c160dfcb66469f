// A list of pairs, such as headers or weights, crosses as a table by key that keeps the list's order: `pairs` walks it
// in that order, and a key that a script adds goes last. One that it sets with `rawset` passes by the bookkeeping and
// comes after all of those, unless the table had that key before; then it takes that key's old place again. A table
// comes back in the order that `pairs` gives, so one with a `__pairs` of its own is read in its own order, and a plain
// one in Lua's.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "script/binding/conversions.h"

namespace brenix {

// An empty table that remembers the order in which its keys arrive. A key that is removed and set again arrives anew.
void PushOrderedTable(lua_State* lua);
// Calls `each` with the stack indexes of every key and its value, as `pairs` gives them.
void ForEachPair(lua_State* lua, int table, const std::function<void(int key, int value)>& each);

template <class Key, class Element>
struct Lua<std::vector<std::pair<Key, Element>>> {
  using Pairs = std::vector<std::pair<Key, Element>>;

  static Fit Rate(lua_State* lua, int index) { return RateTable(lua, index); }
  static Pairs Get(lua_State* lua, int index) {
    Pairs pairs;
    if (!RequireTableOrNil(lua, index)) return pairs;
    ForEachPair(lua, index, [&](int key, int value) {
      pairs.emplace_back(Lua<Key>::Get(lua, key), Lua<Element>::Get(lua, value));
    });
    return pairs;
  }
  // A later pair of the same key replaces the value, and keeps the place.
  static void Push(lua_State* lua, const Pairs& pairs) {
    PushOrderedTable(lua);
    for (const auto& [key, element] : pairs) {
      Lua<Key>::Push(lua, key);
      Lua<Element>::Push(lua, element);
      // A key may be an object that is gone.
      lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_settable(lua, -3);
    }
  }
};

}  // namespace brenix
