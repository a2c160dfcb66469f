/*
 * Flattens the hierarchy below a canvas into a list of renderers in drawing order, and draws from
 * that list. Refresh makes it anew when the hierarchy version has moved or Invalidate has
 * forgotten the last one, and has to run before Draw, which follows plain pointers. Items name
 * their scope by index, and alpha and clip are worked out at each drawing, so a fade or a moving
 * mask needs no new list.
 */
#include "engine/ui/canvas_content.h"

#include "engine/base/prefetch.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/graphic.h"

namespace brenix {
namespace {

template <class T>
T* EnabledOn(const Transform& node) {
  T* behaviour = node.Owner().GetComponent<T>();
  return behaviour && behaviour->IsActiveAndEnabled() ? behaviour : nullptr;
}

// How many items ahead the drawing asks for the memory it is about to read. A screen of thousands of graphics does not
// fit in the processor's cache, and each of them lies in blocks of its own.
constexpr size_t kObjectsAhead = 16;
// Shorter than kObjectsAhead, because the addresses of the mesh's blocks are read from the
// renderer, which was asked for eight items earlier.
constexpr size_t kMeshesAhead = 8;

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Boxes that do not meet give an empty one, not one of negative size: the spans 0 to 2 and 5 to
  // 8 give 5 to 5.
  return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace

void CanvasContent::Refresh(Canvas& canvas) {
  const uint64_t version = Scene::Current().HierarchyVersion();
  if (std::exchange(listedAt_, version) == version) return;
  // Scope 0 stands for no group and no mask, with full alpha and no clip, and ends each chain of
  // outer scopes.
  scopes_.assign(1, {});
  items_.clear();
  canvas.graphics_.clear();
  AddTree(canvas.GetTransform(), canvas, AddGroupsAbove(canvas.GetTransform().Parent()), canvas.Enabled());
}

// A canvas that sorts on its own escapes the masks around it, but fades with the groups.
size_t CanvasContent::AddGroupsAbove(const Transform* node) {
  if (!node) return 0;
  // Recursing before adding its own scope gives the outer groups the lower indices, which
  // ResolveScopes relies on.
  const size_t outer = AddGroupsAbove(node->Parent());
  const auto* group = EnabledOn<CanvasGroup>(*node);
  if (!group) return outer;
  scopes_.push_back({.outer = outer, .group = group});
  return scopes_.size() - 1;
}

void CanvasContent::AddTree(const Transform& node, Canvas& canvas, size_t scope, bool shown) {
  if (!node.Owner().ActiveInHierarchy()) return;
  if (auto* nested = node.Owner().GetComponent<Canvas>(); nested && nested != &canvas) {
    if (nested->OverrideSorting()) return;
    nested->graphics_.clear();
    // Walks the same node again with the nested canvas as the owner, so the test above fails the
    // second time and the graphics go to the nested canvas's list.
    return AddTree(node, *nested, scope, shown && nested->Enabled());
  }

  const Scope own{.outer = scope, .group = EnabledOn<CanvasGroup>(node), .mask = EnabledOn<ClipMask>(node)};
  if (own.group || own.mask) {
    scope = scopes_.size();
    scopes_.push_back(own);
  }
  if (auto* renderer = node.Owner().GetComponent<CanvasRenderer>()) {
    // The walk also goes on below a disabled canvas, so that its renderers lose the depth of an
    // earlier listing.
    renderer->depth_ = shown ? static_cast<int>(items_.size()) : CanvasRenderer::kNotDrawn;
    if (shown) items_.push_back({renderer, &node, scope});
    if (auto* graphic = EnabledOn<Graphic>(node); graphic && shown) canvas.graphics_.push_back(graphic);
  }
  // Children come after their parent in the list, and so are drawn over it.
  for (const Transform* child : node.Children()) AddTree(*child, canvas, scope, shown);
}

void CanvasContent::ResolveScopes() {
  // One pass is enough, as an outer scope has a lower index and is already resolved.
  for (size_t i = 1; i < scopes_.size(); ++i) {
    Scope& scope = scopes_[i];
    const Scope& outer = scopes_[scope.outer];
    scope.alpha = outer.alpha;
    scope.clip = outer.clip;
    // A group at 0.5 within another at 0.5 gives 0.25, or 0.5 if it ignores its parents. The clip
    // is inherited either way.
    if (scope.group) scope.alpha = scope.group->Alpha() * (scope.group->IgnoreParentGroups() ? 1 : outer.alpha);
    if (!scope.mask) continue;
    const Rect bounds = scope.mask->WorldBounds();
    scope.clip = outer.clip ? Overlap(*outer.clip, bounds) : bounds;
  }
}

void CanvasContent::Draw(Painter& painter) {
  ResolveScopes();
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i + kObjectsAhead < items_.size()) {
      PrefetchObject(items_[i + kObjectsAhead].renderer);
      PrefetchObject(items_[i + kObjectsAhead].transform);
    }
    if (i + kMeshesAhead < items_.size()) {
      const Mesh& mesh = items_[i + kMeshesAhead].renderer->GetMesh();
      Prefetch(mesh.vertices.data(), sizeof(Quad));
      Prefetch(mesh.indices.data());
    }
    const auto& [renderer, transform, scopeIndex] = items_[i];
    const Scope& scope = scopes_[scopeIndex];
    const Color tint = renderer->Tint().WithAlpha(renderer->Alpha() * scope.alpha);
    if (tint.a <= 0 || renderer->IsCulled()) continue;
    painter.Draw(renderer->GetMesh(), transform->LocalToWorld(), tint,
                 {renderer->GetMaterial().get(), renderer->GetTexture().get(), scope.clip});
  }
}

}  // namespace brenix
