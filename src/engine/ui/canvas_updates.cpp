/*
 * Works through the waiting layout and graphic rebuilds in rounds, until nothing asks for more or
 * the rounds run out. Canvases are fitted first, then layout roots are done, then elements waiting
 * for layout, then those waiting for graphics, since a mesh depends on the size that layout gives.
 * A flag on the element marks a request as live, and the queues merely hold the order.
 */
#include "engine/ui/canvas_updates.h"

#include <algorithm>

#include "engine/base/scope_exit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace brenix {
namespace {

// A rebuild may ask for further rebuilds. What still asks after this many rounds waits for the next frame.
constexpr int kMaxRounds = 8;

int DepthOf(const Transform* node) {
  int depth = 0;
  for (; node; node = node->Parent()) ++depth;
  return depth;
}

}  // namespace

CanvasUpdates::CanvasUpdates() {
  Application::Current().OnPhase(Phase::Layout, [this] { ForceUpdate(); });
}

bool& CanvasUpdates::Waits(CanvasElement& element, RebuildStep step) {
  return step == RebuildStep::Layout ? element.waitsForLayout_ : element.waitsForGraphics_;
}

void CanvasUpdates::Enqueue(Entry entry, RebuildStep step) {
  if (std::exchange(Waits(*entry.element, step), true)) return;
  (step == RebuildStep::Layout ? layoutQueue_ : graphicQueue_).push_back(std::move(entry));
}

// Its entries stay queued and are passed over once their flag is down. If it registers again
// meanwhile, the first entry reached lowers the flag, so the second does nothing.
void CanvasUpdates::Unregister(CanvasElement& element) { element.waitsForLayout_ = element.waitsForGraphics_ = false; }

void CanvasUpdates::RegisterLayoutRoot(LayoutRect& root) {
  // Ignores a root that asks again during its own layout. Repeats that are not next to each other
  // are removed before the rebuild.
  if (rootInProgress_ != &root && (layoutRoots_.empty() || layoutRoots_.back() != &root)) {
    layoutRoots_.emplace_back(root);
  }
}

void CanvasUpdates::ForceUpdate() {
  if (std::exchange(updating_, true)) return;
  const ScopeExit finish([this] { updating_ = false; });
  Canvas::FitAll();
  for (int round = 0; round < kMaxRounds; ++round) {
    RebuildLayoutRoots();
    layoutRebuilds_ += RebuildElements(layoutQueue_, RebuildStep::Layout);
    // In rounds 0 to 3, new roots are laid out before meshes are built that they might change.
    // From round 4 on, graphics get their turn even if the layout does not settle.
    if (!layoutRoots_.empty() && round < kMaxRounds / 2) continue;

    graphicRebuilds_ += RebuildElements(graphicQueue_, RebuildStep::Graphics);
    Label::MarkStaleOnes();
    if (layoutRoots_.empty() && layoutQueue_.empty() && graphicQueue_.empty()) return;
  }
}

// Outermost first, since the size of a tree's top may come from a tree above it.
void CanvasUpdates::RebuildLayoutRoots() {
  // Roots registered during the rebuild land in the emptied list and wait for the next round.
  auto roots = std::exchange(layoutRoots_, {});
  // Identity breaks ties of depth, which puts equal handles side by side, as std::unique needs.
  std::ranges::sort(roots, {}, [](const auto& root) { return std::pair(DepthOf(root.Get()), root.Identity()); });
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  for (const Handle<LayoutRect>& root : roots) {
    if (!root) continue;
    rootInProgress_ = root;
    RunLogged([&] { RebuildLayoutNow(*root); });
    rootInProgress_ = nullptr;
    ++layoutRebuilds_;
  }
}

int64_t CanvasUpdates::RebuildElements(std::vector<Entry>& queue, RebuildStep step) {
  batch_.clear();
  batch_.swap(queue);
  int64_t count = 0;
  for (Entry& entry : batch_) {
    // The flag is lowered before the call, so that an element can ask again from within its own
    // Rebuild.
    if (entry.component && std::exchange(Waits(*entry.element, step), false)) {
      RunLogged([&] { entry.element->Rebuild(step); });
      ++count;
    } else {
      entry.component = nullptr;
    }
  }
  const auto complete =
      step == RebuildStep::Layout ? &CanvasElement::LayoutComplete : &CanvasElement::GraphicUpdateComplete;
  for (const Entry& entry : batch_) {
    // Looks at the handle again, since a rebuild may have destroyed an element that was done
    // before it.
    if (entry.component) RunLogged([&] { (entry.element->*complete)(); });
  }
  return count;
}

}  // namespace brenix
