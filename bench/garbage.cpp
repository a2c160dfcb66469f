// A game makes garbage every frame. The same script runs on the interpreter's heap and on Lua's own allocator, which
// is only `realloc` and `free`, in turns in one process: each frame makes small tables and strings in a list that
// passes 128 KiB, and drops them, over a live set that the collector must walk. The group compares the time and the
// main thread's page faults.
#include <lua.hpp>
#include <sys/resource.h>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/render/window.h"
#include "script/lua_heap.h"

namespace brenix {
namespace {

constexpr int kLiveObjects = 200'000;
constexpr int kWarmingFrames = 30;
constexpr int kRounds = 10;
constexpr int kFramesARound = 30;

constexpr const char* kScript = R"lua(
  live = {}
  for i = 1, ... do live[i] = {i, i} end
  frame = 0
  function Frame(count)
    frame = frame + 1
    local made = {}
    for i = 1, count do made[i] = {x = i, y = frame, name = "e" .. frame .. ":" .. i} end
    return #made
  end
)lua";

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// One interpreter, with the game's step of the collector after each frame.
class Interpreter {
 public:
  explicit Interpreter(lua_State* lua) : lua_(lua) {
    if (!lua_) Fail("no interpreter");
    luaL_openlibs(lua_);
    if (luaL_loadstring(lua_, kScript) != LUA_OK) Fail("{}", lua_tostring(lua_, -1));
    lua_pushinteger(lua_, kLiveObjects);
    lua_call(lua_, 1, 0);
  }
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;
  ~Interpreter() { lua_close(lua_); }

  void Frames(int frames, int objects) {
    for (int frame = 0; frame < frames; ++frame) {
      lua_getglobal(lua_, "Frame");
      lua_pushinteger(lua_, objects);
      lua_call(lua_, 1, 1);
      if (lua_tointeger(lua_, -1) != objects) Fail("the frame made {} objects", lua_tointeger(lua_, -1));
      lua_pop(lua_, 1);
      lua_gc(lua_, LUA_GCSTEP, 0);
    }
  }

  // Adds what the frames cost to the totals.
  void Measure(int frames, int objects) {
    const long faults = PageFaults();
    seconds += Bench::SecondsOf([&] { Frames(frames, objects); });
    pageFaults += PageFaults() - faults;
  }

  double seconds = 0;
  long pageFaults = 0;

 private:
  lua_State* lua_;
};

void Compare(int objects) {
  LuaHeap heap;
  Interpreter onHeap(lua_newstate(LuaHeap::Allocate, &heap));
  Interpreter onLuas(luaL_newstate());
  onHeap.Frames(kWarmingFrames, objects);
  onLuas.Frames(kWarmingFrames, objects);
  for (int round = 0; round < kRounds; ++round) {
    onHeap.Measure(kFramesARound, objects);
    onLuas.Measure(kFramesARound, objects);
  }
  const int frames = kRounds * kFramesARound;
  Bench::Report(
      fmt::format("a frame that drops {},{:03} tables and strings, on the heap / on Lua's own allocator "
                  "({:.2f} ms against {:.2f} ms)",
                  objects / 1000, objects % 1000, onHeap.seconds * 1000 / frames, onLuas.seconds * 1000 / frames),
      onHeap.seconds / onLuas.seconds, 0.95);
  // One more on each side, so that none against none is even and a few against none is not.
  Bench::Report(fmt::format("  page faults in those frames, on the heap / on Lua's own allocator ({} against {})",
                            onHeap.pageFaults, onLuas.pageFaults),
                static_cast<double>(onHeap.pageFaults + 1) / static_cast<double>(onLuas.pageFaults + 1), 1);
}

const Bench::Group kGroup("garbage", [] {
  Application application(Bench::FreshSettings());
  // The game's settings of the C library come with its window.
  Shared<Window>().Open();
  for (const int objects : {5'000, 20'000, 50'000}) Compare(objects);
});

}  // namespace
}  // namespace brenix
