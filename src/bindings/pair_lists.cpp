#include "bindings/pair_lists.h"

namespace brenix {
namespace {

// The upvalues that an ordered table's metamethods share: its keys by the order of their arrival, and the place of each
// key's latest arrival. An earlier place of a key that arrived again is stale, and skipped.
constexpr int kArrivals = 1;
constexpr int kPlaces = 2;
constexpr int kShared = 2;

int Arrivals() { return lua_upvalueindex(kArrivals); }
int Places() { return lua_upvalueindex(kPlaces); }

// Only a key that the table lacks comes here: assigning to one it has is a plain assignment, and keeps the place.
int Arrive(lua_State* lua) {
  lua_settop(lua, 3);
  if (lua_isnil(lua, 3)) return 0;
  lua_pushvalue(lua, 2);
  lua_pushvalue(lua, 3);
  lua_rawset(lua, 1);
  const auto place = static_cast<lua_Integer>(lua_rawlen(lua, Arrivals())) + 1;
  lua_pushvalue(lua, 2);
  lua_rawseti(lua, Arrivals(), place);
  lua_pushvalue(lua, 2);
  lua_pushinteger(lua, place);
  lua_rawset(lua, Places());
  return 0;
}

lua_Integer PlaceOf(lua_State* lua, int key) {
  lua_pushvalue(lua, key);
  const bool known = lua_rawget(lua, Places()) == LUA_TNUMBER;
  const lua_Integer place = known ? lua_tointeger(lua, -1) : 0;
  lua_pop(lua, 1);
  return place;
}

// The keys that a script has set with `rawset` pass by the bookkeeping, and come after all others, as `next` gives
// them. A key that arrived before, and was removed, keeps its place: removing it is a plain assignment, which the
// table cannot see.
int NextUnordered(lua_State* lua, int key) {
  lua_pushvalue(lua, key);
  while (lua_next(lua, 1) != 0) {
    if (PlaceOf(lua, lua_gettop(lua) - 1) == 0) return 2;
    lua_pop(lua, 1);
  }
  return 0;
}

// Like `next`, but by order of arrival. Keys that have been removed are passed over.
int NextInOrder(lua_State* lua) {
  lua_settop(lua, 2);
  const bool first = lua_isnil(lua, 2);
  lua_Integer place = first ? 0 : PlaceOf(lua, 2);
  if (!first && place == 0) return NextUnordered(lua, 2);
  while (lua_rawgeti(lua, Arrivals(), ++place) != LUA_TNIL) {
    const int key = lua_gettop(lua);
    if (PlaceOf(lua, key) == place) {
      lua_pushvalue(lua, key);
      if (lua_rawget(lua, 1) != LUA_TNIL) return 2;
      lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
  }
  lua_pushnil(lua);
  return NextUnordered(lua, lua_gettop(lua));
}

int PairsInOrder(lua_State* lua) {
  lua_pushvalue(lua, Arrivals());
  lua_pushvalue(lua, Places());
  lua_pushcclosure(lua, NextInOrder, kShared);
  lua_pushvalue(lua, 1);
  lua_pushnil(lua);
  return 3;
}

}  // namespace

void PushOrderedTable(lua_State* lua) {
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  lua_newtable(lua);
  lua_createtable(lua, 0, 2);
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushvalue(lua, -2);
  lua_pushvalue(lua, -2);
  lua_pushcclosure(lua, Arrive, kShared);
  lua_setfield(lua, -4, "__newindex");
  lua_pushcclosure(lua, PairsInOrder, kShared);
  lua_setfield(lua, -2, "__pairs");
  lua_setmetatable(lua, -2);
}

void ForEachPair(lua_State* lua, int table, const std::function<void(int key, int value)>& each) {
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  if (luaL_getmetafield(lua, table, "__pairs") == LUA_TNIL) {
    for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) each(lua_gettop(lua) - 1, lua_gettop(lua));
    return;
  }
  lua_pushvalue(lua, table);
  lua_call(lua, 1, 3);
  const int iterator = lua_gettop(lua) - 2;
  const int control = iterator + 2;
  for (;;) {
    lua_pushvalue(lua, iterator);
    lua_pushvalue(lua, iterator + 1);
    lua_pushvalue(lua, control);
    lua_call(lua, 2, 2);
    if (lua_isnil(lua, -2)) break;
    each(lua_gettop(lua) - 1, lua_gettop(lua));
    lua_pop(lua, 1);
    lua_replace(lua, control);
  }
  lua_pop(lua, 5);
}

}  // namespace brenix
