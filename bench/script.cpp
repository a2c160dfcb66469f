/*
 * Times a method called from Lua through the binder against the same call written by hand on the
 * Lua API, counts what such calls allocate, and compares frames with many and with few idle
 * behaviours. One script makes both timed loops, so they differ only in the object they are given.
 */
#include "bench/bench.h"
#include "engine/scene/scene.h"
#include "script/binder.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

struct Point : Object {
  void Move(float dx, float dy) { x += dx, y += dy; }
  float x = 0, y = 0;
};

// Overrides nothing, so what a frame spends on it is the engine's own overhead.
struct Idle : Behaviour {};

int MoveByHand(lua_State* lua) {
  // Raises a Lua error unless the value carries the metatable registered under this name, so the
  // cast is reached only for matching userdata.
  auto& point = *static_cast<Vec2*>(luaL_checkudata(lua, 1, "Point by hand"));
  point += Vec2(luaL_checknumber(lua, 2), luaL_checknumber(lua, 3));
  return 0;
}

void BindByHand(lua_State* lua) {
  *static_cast<Vec2*>(lua_newuserdatauv(lua, sizeof(Vec2), 0)) = Vec2(0);
  luaL_newmetatable(lua, "Point by hand");
  lua_newtable(lua);
  lua_pushcfunction(lua, MoveByHand);
  lua_setfield(lua, -2, "Move");
  // Takes the method table off the stack, which leaves the metatable on top for the next call.
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "byHand");
}

void MeasureCalls() {
  const Application application;
  const LuaState& lua = LuaState::Current();
  Class<Point>(lua.Globals(), "Point")
      .Constructor<>()
      .Method<&Point::Move>("Move")
      .Field<&Point::x>("x")
      .Field<&Point::y>("y");
  BindByHand(lua.Raw());
  lua.Run(R"(local function calls(point) return function() for _ = 1, 1000000 do point:Move(1.5, 2) end end end
             bound, written = calls(Point()), calls(byHand))",
          "bench");
  const auto bound = lua.Globals().Get<Delegate<void()>>("bound");
  Bench::Compare("1,000,000 calls of a bound method / of a hand-written one", 1.5, bound,
                 lua.Globals().Get<Delegate<void()>>("written"));

  // With the collector stopped, nothing is freed between the two readings, so their difference is
  // all that Lua allocated.
  lua_gc(lua.Raw(), LUA_GCSTOP);
  const int before = lua.MemoryKilobytes();
  Bench::Report("native allocations in those calls", static_cast<double>(Bench::AllocationsOf(bound)), 0);
  Bench::Report("kilobytes that Lua allocates in them", lua.MemoryKilobytes() - before, 0);
}

double BestFrames(int behaviours) {
  constexpr int kRounds = 30, kFrames = 20'000;
  Application application({.manualClock = true});
  for (int i = 0; i < behaviours; ++i) SceneObject::Create("idle").AddComponent<Idle>();
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    best = std::min(best, Bench::SecondsOf([&] {
                      for (int frame = 0; frame < kFrames; ++frame) application.RunFrame();
                    }));
  }
  return best;
}

const Bench::Group kGroup("script", [] {
  MeasureCalls();
  // Both sides time 20,000 frames and keep the best of 30 rounds, so the quotient compares single
  // frames.
  Bench::Report("a frame with 10,000 idle behaviours / with 100", BestFrames(10'000) / BestFrames(100), 1.2);
});

}  // namespace
}  // namespace brenix
