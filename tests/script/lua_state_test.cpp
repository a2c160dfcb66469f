#include "script/lua_state.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/base/application.h"
#include "engine/platform/device.h"
#include "script/lua_heap.h"

namespace brenix {
namespace {

constexpr auto kGarbage = "local made = {} for i = 1, 100000 do made[i] = {i} end made = nil collectgarbage()";

// Two states live at once, and the first to go must take only itself off the keepers: were the other taken off, its
// spare would stay, and were the first left on, releasing would reach its freed heap.
TEST(LuaStateAlone, RunsWithNoApplicationAndGivesBackItsSpareWhenFreedMemoryIsReleased) {
  ASSERT_FALSE(Application::Exists());
  std::unique_ptr<const LuaState> first = std::make_unique<LuaState>();
  const LuaState second;
  for (const LuaState* state : {first.get(), &second}) {
    EXPECT_EQ(state->Run("return 6 * 7", "alone").front().AsInteger(), 42);
    state->Run(kGarbage, "garbage");
    ASSERT_GT(state->Heap().SpareBytes(), 1u << 20);
  }
  Device::ReleaseFreedMemory();
  EXPECT_EQ(first->Heap().SpareBytes(), 0u);
  EXPECT_EQ(second.Heap().SpareBytes(), 0u);

  first.reset();
  second.Run(kGarbage, "garbage");
  Device::ReleaseFreedMemory();
  EXPECT_EQ(second.Heap().SpareBytes(), 0u);
  EXPECT_FALSE(Application::Exists());
}

}  // namespace
}  // namespace brenix
