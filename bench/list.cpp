/*
 * Checks that the cost of a scrolling list does not grow with its length. `Game` packs two small
 * prefabs, loads them through the resource manager and the cache, and builds a short and a long
 * list on one canvas. `Measure` then flings each in turn, compares how many slots they hold, and
 * counts rebuilds once both are at rest. Both lists live in the same application, so they share
 * its frames and rebuild counters.
 */
#include <numeric>

#include "bench/bench.h"
#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_updates.h"
#include "engine/ui/text.h"
#include "tools/pack/packer.h"
#include "widgets/list/scroll_rect_brenix.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {
namespace {

constexpr int kShortList = 1'000;
constexpr int kLongList = 100'000;
// Two seconds at 1/60 s a frame. At a steady 6,000 units a second that is 12,000 units, or 120
// rows of 100, while half of the short list is 500 rows.
constexpr int kFramesPerFling = 120;
constexpr int kFramesToSettle = 600;
constexpr float kFlingSpeed = 6000;

// The paths given to `ScrollRectBrenix` name the nodes below, so a renamed node must change in
// both places.
constexpr const char* kList = R"({
  "size": [600, 1000],
  "ScrollRectBrenix": {"content": "viewport/content", "viewport": "viewport", "SlotParent": "pool",
                       "verticalScrollbar": "bar", "addItemsIn1Frame": true},
  "/viewport": {"anchor": "fill", "ClipMask": {},
                "/content": {"anchor": "top", "size": [600, 0], "UIItemGrid": {}, "VerticalLayoutGroup": {},
                             "SizeFitter": {"height": "Preferred"}}},
  "/pool": {},
  "/bar": {"ScrollBar": {}}
})";
constexpr const char* kRow = R"({"size": [600, 100], "Image": {}, "/label": {"anchor": "fill", "Text": {}}})";

// Writes texts of one length, so that both lists draw as much.
class RowPainter : public Behaviour, public ItemGridView {
  // Six digits hold both lists' values: 42 becomes "Item 000042" and the largest, 99999, "Item
  // 099999".
  void BindValueItemSlot(ItemSlot& slot, const Value& val) override {
    slot.Owner().GetComponentInChildren<Text>()->SetText(fmt::format("Item {:06}", val.AsInteger()));
  }
  // Nothing to undo, as the next bind replaces the whole text.
  void UnBindValueItemSlot(ItemSlot&) override {}
  void OnItemButtonClick(SceneObject&, ItemSlot&, UIItemGrid&) override {}
};

struct Game {
  Game() {
    const std::string content = CacheFolder() + "/content";
    WriteFileAtomically(content + "/Sources/Product/UI/List.prefab", kList);
    WriteFileAtomically(content + "/Sources/Product/UI/Row.prefab", kRow);
    BuildPackage(content, PackageFolder(), "a key for benchmarks");
    ResManager::instance().StartRoutine(ResManager::instance().Init());
    while (!ResManager::instance().Initialized()) application.RunFrame();
    bool cached = false;
    // The callback writes to a local, which the loop below keeps alive until it is set.
    ObjectCache::instance().CacheAssets(true, "list", nullptr, [&] { cached = true; }, {"List", "Row"});
    while (!cached) application.RunFrame();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RowPainter>();
  }

  Handle<ScrollRectBrenix> AddList(int count) {
    SceneObject* list = ObjectCache::instance().CreateObject("List", true, &canvas->GetTransform());
    ValueList values(count);
    std::iota(values.begin(), values.end(), 0);
    list->GetComponentInChildren<UIItemGrid>()->RefreshItemSlots(values, canvas.Get(), "Row", false, count / 2);
    RunFrames(kFramesToSettle);
    return list->GetComponent<ScrollRectBrenix>();
  }

  // There and back, so that no end is ever reached.
  void Fling(ScrollRectBrenix& list) {
    for (const float speed : {kFlingSpeed, -kFlingSpeed}) {
      list.velocity = {0, speed};
      RunFrames(kFramesPerFling);
    }
    // Leftover speed would otherwise run on into the timing of the other list.
    list.StopMovement();
  }

  void RunFrames(int count) {
    while (count-- > 0) {
      // Each frame is worth the same game time however long it takes, so every fling simulates
      // equally much on any machine.
      GetClock().Advance(1.0 / 60);
      application.RunFrame();
    }
  }

  // Declared before `canvas`, so it exists when the canvas is created and outlives its handle.
  Application application{Bench::FreshSettings()};
  Handle<SceneObject> canvas = SceneObject::Create("canvas");
};

// Counts slots in use and pooled ones, so moving one between the two changes nothing. As a double
// it keeps the ratio exact: 12 against 11 gives 1.09 and misses a bound of 1, where whole numbers
// would give 1.
double SlotsOf(const ScrollRectBrenix& list) { return list.content->ChildCount() + list.SlotParent->ChildCount(); }

void Measure() {
  Game game;
  const Handle shortList = game.AddList(kShortList);
  const Handle longList = game.AddList(kLongList);
  Bench::Compare(
      "flinging 100,000 items / flinging 1,000", 1.1, [&] { game.Fling(*longList); }, [&] { game.Fling(*shortList); });
  Bench::Report("slots of the long list / of the short one", SlotsOf(*longList) / SlotsOf(*shortList), 1);

  const auto rebuilds = [] {
    return Shared<CanvasUpdates>().LayoutRebuilds() + Shared<CanvasUpdates>().GraphicRebuilds();
  };
  // Lets the flings die down first, so that the next 600 frames should rebuild nothing. The
  // counters are running totals, hence the difference.
  game.RunFrames(kFramesToSettle);
  const int64_t before = rebuilds();
  game.RunFrames(kFramesToSettle);
  Bench::Report("layouts and meshes rebuilt at rest", static_cast<double>(rebuilds() - before), 0);
}

const Bench::Group kGroup("list", Measure);

}  // namespace
}  // namespace brenix
