#include "script/lua_heap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  std::pair<bool, std::string> Run(const char* work, std::function<bool(size_t)> refuse = nullptr) {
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
    const auto [ok, what] = interpreter.Run(kWork, [&](size_t) { return ++requests >= refusedFrom; });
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
    const auto [onceOk, onceWhat] = once.Run(kWork, [&](size_t) { return ++asked == refusedFrom; });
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

// Past 64 MB, what is kept follows what the interpreter holds: a collection over a large live set frees more than that.
TEST(LuaHeap, ACyclesGarbageOverALargeLiveSetIsKeptForTheNextCycle) {
  Interpreter interpreter;
  ASSERT_EQ(interpreter.Run(R"(
    live = {} for i = 1, 1000000 do live[i] = {i, tostring(i)} end
    function cycle()
      local made
      for i = 1, 700000 do made = {x = i, y = made} end
      made = nil
      collectgarbage()
    end
    cycle())"),
            std::pair(true, std::string()));
  EXPECT_GT(interpreter.heap->SpareBytes(), 64u << 20) << "what one cycle let go";
  const int mapped = interpreter.heap->MappedSoFar();
  ASSERT_EQ(interpreter.Run("cycle() cycle()"), std::pair(true, std::string()));
  EXPECT_EQ(interpreter.heap->MappedSoFar(), mapped);

  ASSERT_EQ(interpreter.Run("live = nil collectgarbage()"), std::pair(true, std::string()));
  EXPECT_LE(interpreter.heap->SpareBytes(), 64u << 20);
}

// The heap is refused whatever would take it past `most` bytes of the system, as under a limit of address space.
std::function<bool(size_t)> LimitTo(const LuaHeap& heap, size_t most) {
  return [&heap, most](size_t bytes) { return heap.HeldBytes() + bytes > most; };
}

// A block asked for while the system gives the heap nothing beyond what it holds.
void* AllocateUnder(LuaHeap& heap, size_t size) {
  heap.SetRefusal(LimitTo(heap, heap.HeldBytes()));
  void* const block = LuaHeap::Allocate(&heap, nullptr, 0, size);
  heap.SetRefusal(nullptr);
  return block;
}

TEST(LuaHeap, AnArrayGrowsByMovingItsPagesSoThatItReachesTheLimitAndShrinksInPlace) {
  constexpr size_t kMegabyte = 1 << 20;
  Interpreter interpreter;
  // 2^22 entries of 16 bytes fit in 80 MB; were each growth a copy, the old and new arrays together would not.
  const auto [ok, what] = interpreter.Run("grown = {} for i = 1, 1 << 23 do grown[#grown + 1] = i end",
                                          LimitTo(*interpreter.heap, interpreter.heap->HeldBytes() + 80 * kMegabyte));
  EXPECT_FALSE(ok);
  EXPECT_EQ(what, "not enough memory");
  EXPECT_EQ(interpreter.Run("return #grown"), std::pair(true, std::to_string(1 << 22)));
  EXPECT_EQ(interpreter.Run("for i = 1, #grown do assert(grown[i] == i) end return #grown").first, true);

  // A mapped block that shrinks, by a little or by much, stays where it is, even when the system refuses everything.
  LuaHeap heap;
  auto* const block = static_cast<char*>(LuaHeap::Allocate(&heap, nullptr, 0, 4 * kMegabyte));
  ASSERT_NE(block, nullptr);
  for (size_t i = 0; i < kMegabyte; ++i) block[i] = static_cast<char>(i);
  heap.SetRefusal([](size_t) { return true; });
  for (const size_t size : {3 * kMegabyte, kMegabyte, kMegabyte / 4}) {
    EXPECT_EQ(LuaHeap::Allocate(&heap, block, 4 * kMegabyte, size), block) << size;
  }
  EXPECT_LT(heap.HeldBytes(), kMegabyte / 2) << "the pages past it went back";
  for (size_t i = 0; i < kMegabyte / 4; ++i) ASSERT_EQ(block[i], static_cast<char>(i)) << i;
  LuaHeap::Allocate(&heap, block, kMegabyte / 4, 0);
}

TEST(LuaHeap, ARefusedRequestIsMadeAgainOnceWhatIsKeptWentBack) {
  Interpreter interpreter;
  LuaHeap& heap = *interpreter.heap;
  ASSERT_EQ(interpreter.Run("local numbers = {} for i = 1, 2000000 do numbers[i] = i end numbers = nil "
                            "collectgarbage() collectgarbage()"),
            std::pair(true, std::string()));
  ASSERT_GT(heap.SpareBytes(), 30u << 20) << "the array is kept";
  // No more of the system than the heap holds now, kept memory included.
  const auto [ok, what] =
      interpreter.Run("made = {} for i = 1, 10000000 do made[i] = {i} end", LimitTo(heap, heap.HeldBytes()));
  EXPECT_EQ(what, "not enough memory");
  EXPECT_GT(interpreter.Run("return #made").second.size(), 5u) << "more than 100,000 tables in what was kept";
}

TEST(LuaHeap, WhatWasFreedLongestAgoGoesBackFirstAndWhatABlockTookPastItsNeedsGoesBackWhenAsked) {
  constexpr size_t kMegabyte = 1 << 20;
  LuaHeap heap;
  void* const older = LuaHeap::Allocate(&heap, nullptr, 0, 40 * kMegabyte);
  void* const newer = LuaHeap::Allocate(&heap, nullptr, 0, 30 * kMegabyte);
  LuaHeap::Allocate(&heap, older, 40 * kMegabyte, 0);
  LuaHeap::Allocate(&heap, newer, 30 * kMegabyte, 0);
  // Both would be more than 64 MB, with nothing in use.
  EXPECT_EQ(heap.MappingCount(), 1);
  EXPECT_LT(heap.SpareBytes(), 31 * kMegabyte);
  const int mapped = heap.MappedSoFar();

  // A block that grows takes the kept 30 MB, and keeps what it does not need until the game asks.
  void* block = LuaHeap::Allocate(&heap, nullptr, 0, 2 * kMegabyte);
  block = LuaHeap::Allocate(&heap, block, 2 * kMegabyte, 3 * kMegabyte);
  EXPECT_EQ(heap.MappedSoFar(), mapped + 1);
  EXPECT_GT(heap.HeldBytes(), 30 * kMegabyte);
  // What the block took past its needs goes back too before the heap refuses a request, though nothing is kept.
  void* const other = LuaHeap::Allocate(&heap, nullptr, 0, 2 * kMegabyte);
  ASSERT_EQ(heap.SpareBytes(), 0u);
  void* const fresh = AllocateUnder(heap, 8 * kMegabyte);
  EXPECT_NE(fresh, nullptr);
  EXPECT_LT(heap.HeldBytes(), 16 * kMegabyte);
  LuaHeap::Allocate(&heap, fresh, 8 * kMegabyte, 0);
  LuaHeap::Allocate(&heap, other, 2 * kMegabyte, 0);
  LuaHeap::Allocate(&heap, block, 3 * kMegabyte, 0);
  heap.ReleaseSpare();
  EXPECT_EQ(heap.HeldBytes(), 0u);
}

// As less comes to be in use, what is kept shrinks with the rule, and sizes that no system could map are refused.
TEST(LuaHeap, WhatIsKeptFollowsWhatIsInUseDownAndTheLargestSizesAreRefused) {
  constexpr size_t kSmall = 100'000, kLarge = 30 << 20;
  LuaHeap heap;
  std::vector<void*> small(1000);
  for (void*& block : small) block = LuaHeap::Allocate(&heap, nullptr, 0, kSmall);
  std::vector<void*> large(3);
  for (void*& block : large) block = LuaHeap::Allocate(&heap, nullptr, 0, kLarge);
  for (void* block : large) LuaHeap::Allocate(&heap, block, kLarge, 0);
  EXPECT_GT(heap.SpareBytes(), 3 * kLarge) << "less than what is in use";
  for (void* block : small) LuaHeap::Allocate(&heap, block, kSmall, 0);
  EXPECT_LE(heap.SpareBytes(), 64u << 20);

  for (const size_t size : {(size_t{1} << 46) - 10, size_t{1} << 47, SIZE_MAX}) {
    EXPECT_EQ(LuaHeap::Allocate(&heap, nullptr, 0, size), nullptr) << size;
  }
}

// A block of 100 MB made and dropped while nothing else is in use is more than 64 MB, but once the heap had to ask the
// system for it again it keeps it, until the game asks for everything back.
TEST(LuaHeap, WhatTheHeapGaveBackAndAskedForAgainIsKeptFromThenOn) {
  constexpr size_t kBlock = 100 << 20;
  LuaHeap heap;
  const auto round = [&heap] {
    void* const block = LuaHeap::Allocate(&heap, nullptr, 0, kBlock);
    ASSERT_NE(block, nullptr);
    LuaHeap::Allocate(&heap, block, kBlock, 0);
  };
  round();
  EXPECT_EQ(heap.SpareBytes(), 0u);
  round();
  EXPECT_GT(heap.SpareBytes(), kBlock);
  const int mapped = heap.MappedSoFar();
  round();
  round();
  EXPECT_EQ(heap.MappedSoFar(), mapped);

  heap.ReleaseSpare();
  round();
  EXPECT_EQ(heap.SpareBytes(), 0u);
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
  EXPECT_EQ(heap.HeldBytes(), 0u);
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

// A mapped block that grows or shrinks, in its own pages or in a kept mapping, still ends where the interpreter asked.
TEST(LuaHeapDeathTest, AWritePastTheEndOfAMappedBlockIsReportedOnceItGrewOrShrank) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr size_t kSizes[] = {200'000, 5'000'000, 4'000'000, 1'000'000, 300'000, 1'500'000};
  LuaHeap heap;
  // Kept, for the first growth to take; the others move their own pages.
  LuaHeap::Allocate(&heap, LuaHeap::Allocate(&heap, nullptr, 0, 8'000'000), 8'000'000, 0);
  void* block = nullptr;
  size_t had = 0;
  for (const size_t size : kSizes) {
    block = LuaHeap::Allocate(&heap, block, had, size);
    ASSERT_NE(block, nullptr);
    auto* const bytes = static_cast<volatile char*>(block);
    bytes[size - 1] = 1;
    EXPECT_DEATH(bytes[size] = 1, "AddressSanitizer") << size;
    had = size;
  }
  LuaHeap::Allocate(&heap, block, had, 0);
}

// Its first bytes too, just past the heap's own record of a kept mapping.
TEST(LuaHeapDeathTest, AWriteToTheStartOfAFreedMappedBlockIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  LuaHeap heap;
  auto* const bytes = static_cast<volatile char*>(LuaHeap::Allocate(&heap, nullptr, 0, 200'000));
  LuaHeap::Allocate(&heap, const_cast<char*>(bytes), 200'000, 0);
  EXPECT_DEATH(bytes[0] = 1, "AddressSanitizer");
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
