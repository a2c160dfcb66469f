#include "script/lua_heap.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

namespace brenix {
namespace {

// Makes tables, strings, closures and a long array, and checks what it made.
constexpr const char* kWork = R"lua(
  local made = {}
  for i = 1, 20000 do
    made[i] = {i, name = "item" .. i, get = function() return i end}
  end
  local numbers = {}
  for i = 1, 100000 do numbers[i] = i end
  local sum = 0
  for i = 1, #made do sum = sum + made[i].get() + #made[i].name end
  return sum + #numbers
)lua";

struct Interpreter {
  Interpreter() : lua(lua_newstate(LuaHeap::Allocate, heap.get())) {
    luaL_openlibs(lua);
    luaL_loadstring(lua, "return pcall(...)");
  }
  Interpreter(const Interpreter&) = delete;
  ~Interpreter() { lua_close(lua); }

  // Answers what the script's own pcall says of the work, and whatever the work returned. While the work runs, the
  // heap asks `refuse` before each request to the system.
  std::pair<bool, std::string> Run(const char* work, std::function<bool()> refuse = nullptr) {
    lua_pushvalue(lua, 1);
    if (luaL_loadstring(lua, work) != LUA_OK) return {false, lua_tostring(lua, -1)};
    heap->SetRefusal(std::move(refuse));
    const int status = lua_pcall(lua, 1, 2, 0);
    heap->SetRefusal(nullptr);
    if (status != LUA_OK) return {false, "outside the script's pcall: " + std::string(lua_tostring(lua, -1))};
    const bool ok = lua_toboolean(lua, -2);
    std::string what = lua_isinteger(lua, -1) ? std::to_string(lua_tointeger(lua, -1)) : "";
    if (lua_type(lua, -1) == LUA_TSTRING) what = lua_tostring(lua, -1);
    lua_pop(lua, 2);
    return {ok, what};
  }

  std::unique_ptr<LuaHeap> heap = std::make_unique<LuaHeap>();
  lua_State* lua;
};

TEST(LuaHeap, EveryRequestThatTheSystemRefusesReachesTheScriptAsLuasOwnErrorAndTheInterpreterGoesOn) {
  const std::pair<bool, std::string> done = Interpreter().Run(kWork);
  ASSERT_TRUE(done.first) << done.second;
  for (int refusedFrom = 1;; ++refusedFrom) {
    SCOPED_TRACE("the system refuses from request " + std::to_string(refusedFrom) + " on");
    Interpreter interpreter;
    int requests = 0;
    const auto [ok, what] = interpreter.Run(kWork, [&] { return ++requests >= refusedFrom; });
    if (ok) {
      EXPECT_EQ(what, done.second);
      EXPECT_GT(refusedFrom, 20) << "the work asks the system for little";
      break;
    }
    EXPECT_EQ(what, "not enough memory");
    lua_gc(interpreter.lua, LUA_GCCOLLECT);
    EXPECT_EQ(interpreter.Run(kWork), done);

    // A lone refusal, which the interpreter may meet by collecting and asking again.
    Interpreter once;
    int asked = 0;
    const auto [onceOk, onceWhat] = once.Run(kWork, [&] { return ++asked == refusedFrom; });
    EXPECT_EQ(onceWhat, onceOk ? done.second : "not enough memory");
    EXPECT_EQ(once.Run(kWork), done);
  }
}

TEST(LuaHeap, GivesBackToTheSystemWhatTheScriptLetGoAndKeepsOnlyALittleForReuse) {
  Interpreter interpreter;
  const int atStart = interpreter.heap->ChunkCount();
  ASSERT_EQ(interpreter.Run("kept = {} for i = 1, 200000 do kept[i] = {i, i} end"), std::pair(true, std::string()));
  const int whileHeld = interpreter.heap->ChunkCount();
  EXPECT_GT(whileHeld, atStart + 100);

  // Other sizes, once the first have gone, take the same memory.
  ASSERT_EQ(interpreter.Run("kept = nil collectgarbage() kept = {} for i = 1, 200000 do kept[i] = 'a' .. i end"),
            std::pair(true, std::string()));
  EXPECT_LT(interpreter.heap->ChunkCount(), whileHeld * 3 / 2);

  interpreter.Run("kept = nil collectgarbage()");
  // About a megabyte is kept for reuse, and a few chunks hold what the script made on the way and still has.
  EXPECT_LE(interpreter.heap->ChunkCount(), atStart + 20);
}

TEST(LuaHeap, WhatTheInterpreterHeldIsFreeWhenItClosesAndOnlyAMegabyteIsKept) {
  auto heap = std::make_unique<LuaHeap>();
  lua_State* lua = lua_newstate(LuaHeap::Allocate, heap.get());
  luaL_openlibs(lua);
  ASSERT_EQ(luaL_dostring(lua, "kept = {} for i = 1, 50000 do kept[i] = {i} end"), LUA_OK);
  EXPECT_GT(heap->ChunkCount(), 16);
  lua_close(lua);
  EXPECT_LE(heap->ChunkCount(), 16);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
TEST(LuaHeapDeathTest, AWritePastTheEndOfABlockIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Interpreter interpreter;
  auto* const bytes = static_cast<volatile char*>(lua_newuserdatauv(interpreter.lua, 24, 0));
  bytes[23] = 1;
  EXPECT_DEATH(bytes[24] = 1, "AddressSanitizer");
}

TEST(LuaHeapDeathTest, AUseOfAFreedBlockIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Interpreter interpreter;
  auto* const bytes = static_cast<volatile char*>(lua_newuserdatauv(interpreter.lua, 24, 0));
  lua_pop(interpreter.lua, 1);
  lua_gc(interpreter.lua, LUA_GCCOLLECT);
  EXPECT_DEATH(bytes[0] = 1, "AddressSanitizer");
}
#endif
#endif

}  // namespace
}  // namespace brenix
