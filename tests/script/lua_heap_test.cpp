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

TEST(LuaHeap, KeepsWhatTheScriptLetGoForAnySizeUpTo64MegabytesAndGivesItAllBackWhenAsked) {
  constexpr size_t kMostKept = 64 << 20;
  Interpreter interpreter;
  LuaHeap& heap = *interpreter.heap;
  const int chunksAtStart = heap.ChunkCount(), mappingsAtStart = heap.MappingCount();
  ASSERT_EQ(interpreter.Run("kept = {} for i = 1, 200000 do kept[i] = {i, i} end"), std::pair(true, std::string()));
  const int whileHeld = heap.ChunkCount();
  EXPECT_GT(whileHeld, chunksAtStart + 100);
  EXPECT_GT(heap.MappingCount(), mappingsAtStart) << "the long array is a mapping";

  // Other sizes, once the first have gone, take the same memory.
  ASSERT_EQ(interpreter.Run("kept = nil collectgarbage() kept = {} for i = 1, 200000 do kept[i] = 'a' .. i end"),
            std::pair(true, std::string()));
  EXPECT_LT(heap.ChunkCount(), whileHeld * 3 / 2);
  interpreter.Run("kept = nil collectgarbage()");
  EXPECT_GT(heap.SpareBytes(), 4u << 20);

  // Past 64 MB, what the script let go goes back to the system at once.
  ASSERT_EQ(interpreter.Run("kept = {} for i = 1, 1000000 do kept[i] = {i, i} end kept = nil collectgarbage()"),
            std::pair(true, std::string()));
  EXPECT_LE(heap.SpareBytes(), kMostKept);
  EXPECT_GT(heap.SpareBytes(), kMostKept - (1 << 20));

  heap.ReleaseSpare();
  EXPECT_EQ(heap.SpareBytes(), 0u);
  // A few chunks hold what the script made on the way and still has.
  EXPECT_LE(heap.ChunkCount(), chunksAtStart + 4);
  EXPECT_EQ(heap.MappingCount(), mappingsAtStart);
}

TEST(LuaHeap, ABlockTooLargeToKeepGoesBackAloneAndLeavesWhatIsKept) {
  constexpr size_t kMegabyte = 1 << 20, kHuge = 100 * kMegabyte;
  LuaHeap heap;
  void* blocks[4];
  for (void*& block : blocks) block = LuaHeap::Allocate(&heap, nullptr, 0, kMegabyte);
  for (void* block : blocks) LuaHeap::Allocate(&heap, block, kMegabyte, 0);
  const size_t kept = heap.SpareBytes();
  EXPECT_GE(kept, 4 * kMegabyte);

  void* const huge = LuaHeap::Allocate(&heap, nullptr, 0, kHuge);
  ASSERT_NE(huge, nullptr);
  LuaHeap::Allocate(&heap, huge, kHuge, 0);
  EXPECT_EQ(heap.SpareBytes(), kept);
  EXPECT_EQ(heap.MappingCount(), 4);
}

TEST(LuaHeap, AFramesGarbageIsMadeInWhatEarlierFramesLetGoWithoutAskingTheSystem) {
  Interpreter interpreter;
  ASSERT_EQ(interpreter.Run(R"(
    live = {} for i = 1, 20000 do live[i] = {i, i} end
    function frame()
      local made = {}
      for i = 1, 20000 do made[i] = {x = i, name = "e" .. i} end
    end)"),
            std::pair(true, std::string()));
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(interpreter.Run("frame()"), std::pair(true, std::string()));
      // As the game steps the collector each frame.
      lua_gc(interpreter.lua, LUA_GCSTEP, 0);
    }
  };
  frames(20);
  const int mapped = interpreter.heap->MappedSoFar();
  frames(30);
  EXPECT_EQ(interpreter.heap->MappedSoFar(), mapped);
}

TEST(LuaHeap, WhatTheInterpreterHeldIsAllFreeOnceItCloses) {
  LuaHeap heap;
  lua_State* lua = lua_newstate(LuaHeap::Allocate, &heap);
  luaL_openlibs(lua);
  ASSERT_EQ(luaL_dostring(lua, "kept = {} for i = 1, 50000 do kept[i] = {i} end"), LUA_OK);
  EXPECT_GT(heap.ChunkCount(), 16);
  lua_close(lua);
  heap.ReleaseSpare();
  EXPECT_EQ(heap.ChunkCount(), 0);
  EXPECT_EQ(heap.MappingCount(), 0);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Of a chunk, of the C library and of a mapping.
constexpr size_t kBlockSizes[] = {24, 1000, 200'000};

TEST(LuaHeapDeathTest, AWritePastTheEndOfABlockIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const size_t size : kBlockSizes) {
    Interpreter interpreter;
    auto* const bytes = static_cast<volatile char*>(lua_newuserdatauv(interpreter.lua, size, 0));
    bytes[size - 1] = 1;
    EXPECT_DEATH(bytes[size] = 1, "AddressSanitizer") << size;
  }
}

// Where the next block is in use too, only the margin shows the write.
TEST(LuaHeapDeathTest, AWritePastTheEndOfABlockIsReportedBeforeTheNextBlock) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const size_t size : {size_t{64}, size_t{128} << 10}) {
    LuaHeap heap;
    auto* const lower = static_cast<volatile char*>(LuaHeap::Allocate(&heap, nullptr, 0, size));
    void* const upper = LuaHeap::Allocate(&heap, nullptr, 0, size);
    lower[size - 1] = 1;
    EXPECT_DEATH(lower[size] = 1, "AddressSanitizer") << size;
    LuaHeap::Allocate(&heap, const_cast<char*>(lower), size, 0);
    LuaHeap::Allocate(&heap, upper, size, 0);
  }
}

TEST(LuaHeapDeathTest, AUseOfAFreedBlockIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const size_t size : kBlockSizes) {
    Interpreter interpreter;
    auto* const bytes = static_cast<volatile char*>(lua_newuserdatauv(interpreter.lua, size, 0));
    lua_pop(interpreter.lua, 1);
    lua_gc(interpreter.lua, LUA_GCCOLLECT);
    EXPECT_DEATH(bytes[0] = 1, "AddressSanitizer") << size;
  }
}
#endif
#endif

}  // namespace
}  // namespace brenix
