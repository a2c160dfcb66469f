// Plays what makes a game take memory and let it go, in a process of its own, and prints the process's resident
// memory as it goes: "before N" once, then "after N" at each point where the memory ought to be back. The group
// "memory" runs it and compares.
//
//   brenix-memory pictures PACKAGE DATA ROUNDS GROUPS PICTURES
//                            groups of large pictures, "PictureGGP" for picture P of group GG, cached, shown and
//                            released in turn
//   brenix-memory script     a script that makes and drops millions of small objects
#include <cstdio>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "bindings/bindings.h"
#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "core/content_key.h"
#include "core/toolbox/utils_platform.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "launch/wiring.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesShown = 5;
// Generous, since a frame goes by quickly while pictures are decoded.
constexpr int kMostFramesToWait = 1'000'000;
constexpr int kRoundsBetweenCollections = 5;
// That of the bench, which packs the pictures.
constexpr const char* kKey = "a key for benchmarks";
constexpr int kBackgroundSide = 64;

long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void Print(const char* when) {
  std::printf("%s %ld\n", when, ResidentBytes());
  std::fflush(stdout);
}

void RunFrame() {
  GetClock().Advance(kFrameSeconds);
  Application::Current().RunFrame();
}

template <class Condition>
void Await(Condition done) {
  for (int frames = 0; !done(); ++frames) {
    if (frames > kMostFramesToWait) Fail("the play is stuck");
    RunFrame();
  }
}

void AwaitRoutine(Routine routine) {
  const RoutineHandle run = ResManager::instance().StartRoutine(std::move(routine));
  Await([&] { return !run->IsRunning(); });
}

std::string PictureName(int group, int picture) { return fmt::format("Picture{:02}{}", group, picture); }

// Each round caches one group's pictures, which are decoded off the main thread, shows them for some frames and
// releases the group, as a game does with the art of a screen that it leaves.
void PlayPictures(const std::string& package, const std::string& data, int rounds, int groups, int pictures) {
  Application application({.packageFolder = package, .dataFolder = data, .cacheFolder = data, .manualClock = true});
  InstallBindings();
  WireUpcalls();
  Shared<Window>().Open();
  Shared<ContentKey>().Set(kKey);
  AwaitRoutine(ResManager::instance().Init());
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  // The screen that the game shows before it loads any art of its own.
  SceneObject::Create("background", &canvas.GetTransform())
      .AddComponent<RawImage>()
      .SetTexture(std::make_shared<Texture2D>(Bitmap(kBackgroundSide, kBackgroundSide, {40, 60, 80, 255})));
  for (int frame = 0; frame < kFramesShown; ++frame) RunFrame();
  Print("before");

  ObjectCache& cache = ObjectCache::instance();
  for (int round = 0; round < rounds; ++round) {
    const int group = round % groups;
    const std::string groupName = fmt::format("group{}", group);
    std::vector<std::string> names(pictures);
    for (int picture = 0; picture < pictures; ++picture) names[picture] = PictureName(group, picture);
    bool cached = false;
    cache.CacheAssets(false, groupName, nullptr, [&] { cached = true; }, names);
    Await([&] { return cached; });

    SceneObject& shown = SceneObject::Create("shown", &canvas.GetTransform());
    for (const std::string& name : names) {
      SceneObject& picture = SceneObject::Create(name, &shown.GetTransform());
      picture.AddComponent<RawImage>().SetTexture(cache.SharedTexture2D(name));
    }
    for (int frame = 0; frame < kFramesShown; ++frame) RunFrame();
    shown.DestroyAtFrameEnd();
    cache.ClearGroup(groupName, true);
    Await([&] { return !cache.IsCached(names.front()); });
    RunFrame();
    if ((round + 1) % kRoundsBetweenCollections == 0) Utils::RequireGC();
    Print("after");
  }
}

// Eight phases of a million objects each, of shifting sizes, then large arrays; each is dropped before the next.
constexpr const char* kScript = R"lua(
  local count = 1000000
  local function phase(make)
    local kept = {}
    for i = 1, count do kept[i] = make(i) end
  end
  phase(function(i) return {i, i} end)
  phase(function(i) return ("%020d"):format(i) end)
  phase(function(i) return {x = i, y = i, z = i} end)
  phase(function(i) return ("%060d"):format(i) end)
  phase(function(i) return {a = i, b = i, c = i, d = i, e = i, f = i} end)
  phase(function(i) return function() return i end end)
  phase(function(i) return ("%020d"):format(i):rep(10) end)
  phase(function(i) return {name = ("%030d"):format(i), step = function() return i end} end)
  for _ = 1, 12 do
    local numbers = {}
    for i = 1, count do numbers[i] = i * 0.5 end
  end
  Client.Library.Utils.RequireGC()
)lua";

void RunScript() {
  Application application({.manualClock = true});
  InstallBindings();
  // The game's memory settings come with its window.
  Shared<Window>().Open();
  Print("before");
  LuaState::Current().Run(kScript, "memory");
  Print("after");
}

int Number(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) Fail("not a number: {}", text);
  return *number;
}

}  // namespace
}  // namespace brenix

int main(int argc, char** argv) {
  using namespace brenix;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const bool played = RunLogged([&] {
    if (arguments.size() == 6 && arguments[0] == "pictures") {
      PlayPictures(std::string(arguments[1]), std::string(arguments[2]), Number(arguments[3]), Number(arguments[4]),
                   Number(arguments[5]));
    } else if (arguments.size() == 1 && arguments[0] == "script") {
      RunScript();
    } else {
      Fail("usage: brenix-memory pictures PACKAGE DATA ROUNDS GROUPS PICTURES | brenix-memory script");
    }
  });
  return played ? 0 : 1;
}
