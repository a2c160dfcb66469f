/*
 * Keeps the enabled drawables in one shared queue and draws them from back to front. Sorting is
 * put off until DrawAll or DrawRank asks for the order, and is skipped while the hierarchy version
 * is the one last sorted at. A new member, layer or order resets that version and so forces a
 * sort.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brenix {
namespace {

// The sibling indexes from the root down.
std::vector<int> PlaceInHierarchy(const Transform& transform) {
  // Compared element by element, these lists give the drawing order of a tree: a parent at 0, 2
  // comes before its child at 0, 2, 0, and that before the next sibling at 0, 3.
  std::vector<int> place;
  for (const Transform* node = &transform; node; node = node->Parent()) place.push_back(node->SiblingIndex());
  std::ranges::reverse(place);
  return place;
}

}  // namespace

// Each drawable takes itself out when it is disabled.
struct Drawable::Queue {
  const std::vector<Drawable*>& Sorted() {
    const uint64_t version = Scene::Current().HierarchyVersion();
    // An empty sortedAt equals no version, so a reset leads to a sort.
    if (std::exchange(sortedAt, version) == version) return members;
    std::vector<std::tuple<SortingLayer, int, std::vector<int>, Drawable*>> keyed;
    keyed.reserve(members.size());
    for (Drawable* member : members) {
      keyed.emplace_back(member->layer_, member->order_, PlaceInHierarchy(member->GetTransform()), member);
    }
    std::ranges::sort(keyed);
    for (int rank = 0; rank < std::ssize(keyed); ++rank) {
      members[rank] = std::get<Drawable*>(keyed[rank]);
      members[rank]->rank_ = rank;
    }
    return members;
  }

  std::vector<Drawable*> members;
  std::optional<uint64_t> sortedAt;
};

void Drawable::DrawAll(Painter& painter, const Camera* camera) {
  // The loop runs over the queue's own vector, so no Draw may enable or disable a drawable.
  for (Drawable* drawable : Shared<Queue>().Sorted()) {
    if (!camera || camera->SeesLayer(drawable->Owner().layer)) drawable->Draw(painter, camera);
  }
}

std::string Drawable::SortingLayerName() const { return std::string(NameOf(GetSortingLayer())); }

int Drawable::DrawRank() const {
  // Called for its effect, since rank_ is up to date only after a sort.
  Shared<Queue>().Sorted();
  return SortedAs().rank_;
}

void Drawable::SetSortingLayer(SortingLayer layer) {
  layer_ = layer;
  Shared<Queue>().sortedAt.reset();
}

void Drawable::SetSortingLayerName(std::string_view name) { SetSortingLayer(EnumNamed<SortingLayer>(name)); }

void Drawable::SetSortingOrder(int order) {
  order_ = order;
  Shared<Queue>().sortedAt.reset();
}

void Drawable::OnEnable() {
  Shared<Queue>().members.push_back(this);
  Shared<Queue>().sortedAt.reset();
}

// Needs no new sort: the others keep their order, and a gap in the ranks does not change which is
// greater.
void Drawable::OnDisable() { std::erase(Shared<Queue>().members, this); }

void Drawable::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("sortingLayer", layer_);
  fields("sortingOrder", order_);
}

}  // namespace brenix
