/*
 * Lays out one axis at a time in two walks: sources measure from the leaves up, then controllers
 * arrange from the root down, so a group hears from its children before it shares out room to
 * them. Both walks go below an object only while it has an enabled group. Marking climbs through
 * the same groups to find where such a pass has to begin.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <limits>

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_updates.h"

namespace brenix {
namespace {

// By index, since arranging may add components.
template <class Role, class Visit>
void ForEachEnabled(const Transform& node, const Visit& visit) {
  const auto& components = node.Owner().Components();
  for (size_t i = 1; i < components.size(); ++i) {
    auto* role = dynamic_cast<Role*>(components[i].get());
    const auto* behaviour = role ? dynamic_cast<const Behaviour*>(components[i].get()) : nullptr;
    if (behaviour && behaviour->IsActiveAndEnabled()) visit(*role);
  }
}

bool HasController(const Transform& node) {
  bool found = false;
  ForEachEnabled<LayoutController>(node, [&](const LayoutController&) { found = true; });
  return found;
}

bool HasGroup(const Transform& node) {
  bool found = false;
  ForEachEnabled<LayoutController>(node, [&](const LayoutController& controller) { found |= controller.IsGroup(); });
  return found;
}

float Opinion(const LayoutRect& rect, float (LayoutSource::*size)(int) const, int axis) {
  // Pairs compare by priority first and by size second. With 80 at priority 0 and 50 at priority 1
  // the answer is 50, while a source that answers -1 at priority 1 is skipped and leaves the 80
  // standing.
  std::pair best(std::numeric_limits<int>::min(), 0.0f);
  ForEachEnabled<LayoutSource>(rect, [&](const LayoutSource& source) {
    const float opinion = (source.*size)(axis);
    if (opinion >= 0) best = std::max(best, {source.LayoutPriority(), opinion});
  });
  return best.second;
}

void MeasureTree(const Transform& node, int axis) {
  if (HasGroup(node)) {
    for (int i = 0; i < node.ChildCount(); ++i) MeasureTree(node.GetChild(i), axis);
  }
  ForEachEnabled<LayoutSource>(node, [axis](LayoutSource& source) { source.Measure(axis); });
}

void ArrangeTree(const Transform& node, int axis) {
  // The first round may resize the object itself, and that size is the room which its groups
  // divide in the second.
  for (const bool groups : {false, true}) {
    ForEachEnabled<LayoutController>(node, [=](LayoutController& controller) {
      if (controller.IsGroup() == groups) controller.Arrange(axis);
    });
  }
  if (!HasGroup(node)) return;
  for (int i = 0; i < node.ChildCount(); ++i) ArrangeTree(node.GetChild(i), axis);
}

}  // namespace

float MinSize(const LayoutRect& rect, int axis) { return Opinion(rect, &LayoutSource::MinSize, axis); }

float PreferredSize(const LayoutRect& rect, int axis) {
  return std::max(MinSize(rect, axis), Opinion(rect, &LayoutSource::PreferredSize, axis));
}

float FlexibleSize(const LayoutRect& rect, int axis) { return Opinion(rect, &LayoutSource::FlexibleSize, axis); }

void MarkLayoutForRebuild(LayoutRect& rect) {
  Transform* root = &rect;
  while (root->Parent() && HasGroup(*root->Parent())) root = root->Parent();
  // An object with neither an enabled group directly above it nor a controller of its own
  // registers nothing.
  if (HasController(*root)) Shared<CanvasUpdates>().RegisterLayoutRoot(root->GetLayoutRect());
}

void RebuildLayoutNow(LayoutRect& root) {
  for (const int axis : {0, 1}) {
    MeasureTree(root, axis);
    ArrangeTree(root, axis);
  }
}

}  // namespace brenix
