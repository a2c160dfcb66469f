// A game makes garbage every frame. The same script runs on the interpreter's heap and on Lua's own allocator, which
// is only `realloc` and `free`, in turns in one process, under the window's settings of the C library. The group
// compares the time and the main thread's page faults of:
// - frames that make small tables and strings in a list that passes 128 KiB, and drop them, over a live set that the
//   collector must walk, with the game's step of the collector after each;
// - the same over a live set of a million tables, with the collector left to its own pace, as a large game leaves it;
// - large strings and arrays made and dropped each frame, once a live set of a million tables was let go;
// - one array grown an entry at a time to 16 million entries and dropped, which also compares the peak of resident
//   memory that it adds.
#include <fstream>
#include <string>

#include <lua.hpp>
#include <sys/resource.h>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/render/window.h"
#include "script/lua_heap.h"

namespace brenix {
namespace {

constexpr int kWarmingFrames = 30;
constexpr int kRounds = 10;

constexpr const char* kScript = R"lua(
  live = {}
  frame = 0
  function Live(count, kind)
    live = {}
    if kind == 0 then
      for i = 1, count do live[i] = {i, i} end
    else
      for i = 1, count do live[i] = {i, tostring(i)} end
    end
  end
  function LetGo()
    live = {}
    collectgarbage()
  end
  function Small(count)
    frame = frame + 1
    local made = {}
    for i = 1, count do made[i] = {x = i, y = frame, name = "e" .. frame .. ":" .. i} end
    return #made
  end
  function Tables(count)
    frame = frame + 1
    local made = {}
    for i = 1, count do made[i] = {x = i, y = frame, name = "e" .. i % 1000} end
    return #made
  end
  function Strings(count)
    frame = frame + 1
    local made = {}
    for i = 1, count do made[i] = string.rep(string.char(65 + (frame + i) % 26), 4 << 20) end
    return #made
  end
  function Array(count)
    local made = {}
    for i = 1, count do made[i] = i end
    return #made
  end
  function Grow(count)
    local made = {}
    for i = 1, count do made[#made + 1] = i end
    local length = #made
    made = nil
    collectgarbage()
    return length
  end
)lua";

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Of /proc/self/status, in kilobytes.
long StatusField(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
  }
  Fail("/proc/self/status has no {}", name);
}

// The peak of resident memory is set back to what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// One interpreter, which calls the script's functions and adds what they cost to its totals.
class Interpreter {
 public:
  explicit Interpreter(lua_State* lua) : lua_(lua) {
    if (!lua_) Fail("no interpreter");
    luaL_openlibs(lua_);
    if (luaL_loadstring(lua_, kScript) != LUA_OK) Fail("{}", lua_tostring(lua_, -1));
    lua_call(lua_, 0, 0);
  }
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;
  ~Interpreter() { lua_close(lua_); }

  // Answers what the function returned.
  lua_Integer Call(const char* function, lua_Integer count, lua_Integer kind = 0) {
    lua_getglobal(lua_, function);
    lua_pushinteger(lua_, count);
    lua_pushinteger(lua_, kind);
    lua_call(lua_, 2, 1);
    const lua_Integer result = lua_tointeger(lua_, -1);
    lua_pop(lua_, 1);
    return result;
  }

  // Each frame is to answer `count`; `step` adds the game's step of the collector after it.
  void Frames(const char* function, int frames, lua_Integer count, bool step) {
    for (int frame = 0; frame < frames; ++frame) {
      if (const lua_Integer made = Call(function, count); made != count)
        Fail("{} made {} of {}", function, made, count);
      if (step) lua_gc(lua_, LUA_GCSTEP, 0);
    }
  }

  void Measure(const char* function, int frames, lua_Integer count, bool step) {
    const long faults = PageFaults();
    seconds += Bench::SecondsOf([&] { Frames(function, frames, count, step); });
    pageFaults += PageFaults() - faults;
  }

  double seconds = 0;
  long pageFaults = 0;
  // Over what was resident before, in kilobytes.
  long mostAdded = 0;

 private:
  lua_State* lua_;
};

struct Sides {
  LuaHeap heap;
  Interpreter onHeap{lua_newstate(LuaHeap::Allocate, &heap)};
  Interpreter onLuas{luaL_newstate()};
};

void ReportTimeAndFaults(const std::string& what, const Sides& sides, int frames, double bound) {
  Bench::Report(fmt::format("{}, on the heap / on Lua's own allocator ({:.2f} ms against {:.2f} ms)", what,
                            sides.onHeap.seconds * 1000 / frames, sides.onLuas.seconds * 1000 / frames),
                sides.onHeap.seconds / sides.onLuas.seconds, bound);
  // One more on each side, so that none against none is even and a few against none is not.
  Bench::Report(fmt::format("  page faults in those frames, on the heap / on Lua's own allocator ({} against {})",
                            sides.onHeap.pageFaults, sides.onLuas.pageFaults),
                static_cast<double>(sides.onHeap.pageFaults + 1) / static_cast<double>(sides.onLuas.pageFaults + 1), 1);
}

// Frames of the same work on each side in turn, after some frames of warming.
void CompareFrames(const std::string& what, Sides& sides, const char* function, lua_Integer count, bool step,
                   int framesARound) {
  sides.onHeap.Frames(function, kWarmingFrames, count, step);
  sides.onLuas.Frames(function, kWarmingFrames, count, step);
  for (int round = 0; round < kRounds; ++round) {
    sides.onHeap.Measure(function, framesARound, count, step);
    sides.onLuas.Measure(function, framesARound, count, step);
  }
  ReportTimeAndFaults(what, sides, kRounds * framesARound, 0.95);
}

std::string Thousands(int count) {
  return count < 1000 ? std::to_string(count) : fmt::format("{},{:03}", count / 1000, count % 1000);
}

void SmallGarbage(int objects) {
  Sides sides;
  for (Interpreter* side : {&sides.onHeap, &sides.onLuas}) side->Call("Live", 200'000, 0);
  CompareFrames(fmt::format("a frame that drops {} tables and strings", Thousands(objects)), sides, "Small", objects,
                true, 30);
}

void GarbageOverALargeLiveSet() {
  Sides sides;
  for (Interpreter* side : {&sides.onHeap, &sides.onLuas}) side->Call("Live", 1'000'000, 1);
  CompareFrames("a frame that drops 20,000 tables over 1,000,000 live ones, the collector at its own pace", sides,
                "Tables", 20'000, false, 40);
}

void LargeBlocksAfterALetGo() {
  Sides sides;
  for (Interpreter* side : {&sides.onHeap, &sides.onLuas}) {
    side->Call("Live", 1'000'000, 1);
    side->Call("LetGo", 0);
  }
  CompareFrames("once 1,000,000 tables were let go, a frame of four strings of 4 MB", sides, "Strings", 4, false, 10);
  Sides arrays;
  for (Interpreter* side : {&arrays.onHeap, &arrays.onLuas}) {
    side->Call("Live", 1'000'000, 1);
    side->Call("LetGo", 0);
  }
  CompareFrames("once 1,000,000 tables were let go, a frame of an array of 1,000,000 entries", arrays, "Array",
                1'000'000, false, 5);
}

void OneLargeArray() {
  constexpr int kEntries = 16'000'000, kTimes = 3;
  Sides sides;
  for (int time = 0; time < kTimes; ++time) {
    for (Interpreter* side : {&sides.onHeap, &sides.onLuas}) {
      const long resident = StatusField("VmRSS");
      ResetPeak();
      side->Measure("Grow", 1, kEntries, false);
      side->mostAdded = std::max(side->mostAdded, StatusField("VmHWM") - resident);
    }
  }
  ReportTimeAndFaults("an array grown an entry at a time to 16,000,000 and dropped", sides, kTimes, 1);
  Bench::Report(fmt::format("  resident memory that it added at most, on the heap / on Lua's own allocator ({} MB "
                            "against {} MB)",
                            sides.onHeap.mostAdded >> 10, sides.onLuas.mostAdded >> 10),
                static_cast<double>(sides.onHeap.mostAdded) / static_cast<double>(sides.onLuas.mostAdded), 1.05);
}

const Bench::Group kGroup("garbage", [] {
  Application application(Bench::FreshSettings());
  // The game's settings of the C library come with its window.
  Shared<Window>().Open();
  for (const int objects : {5'000, 20'000, 50'000}) SmallGarbage(objects);
  GarbageOverALargeLiveSet();
  LargeBlocksAfterALetGo();
  OneLargeArray();
});

}  // namespace
}  // namespace brenix
