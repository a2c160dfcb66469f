// A list of pairs, such as headers or weights, crosses as a table by key. Its order is the one that `pairs` gives.
#pragma once

#include <utility>
#include <vector>

#include "script/binding/conversions.h"

namespace brenix {

template <class Key, class Element>
struct Lua<std::vector<std::pair<Key, Element>>> {
  using Pairs = std::vector<std::pair<Key, Element>>;

  static Fit Rate(lua_State* lua, int index) { return RateTable(lua, index); }
  static Pairs Get(lua_State* lua, int index) {
    Pairs pairs;
    if (!RequireTableOrNil(lua, index)) return pairs;
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
      pairs.emplace_back(Lua<Key>::Get(lua, lua_gettop(lua) - 1), Lua<Element>::Get(lua, lua_gettop(lua)));
    }
    return pairs;
  }
  static void Push(lua_State* lua, const Pairs& pairs) {
    Lua<std::map<Key, Element>>::Push(lua, {pairs.begin(), pairs.end()});
  }
};

}  // namespace brenix
