/*
 * Climbs from an object to the top of the hierarchy to find whether the groups on the way allow
 * something; alpha is combined elsewhere, when a canvas draws.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<CanvasGroup> kRegistered;

}  // namespace

bool CanvasGroup::AllSet(const SceneObject& object, bool CanvasGroup::* flag) {
  for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
    const auto* group = node->Owner().GetComponent<CanvasGroup>();
    // A disabled group neither forbids anything nor cuts off the groups above it.
    if (!group || !group->Enabled()) continue;
    if (!(group->*flag)) return false;
    // Comes after the flag's test, so a group that ignores its parents still has its own say.
    if (group->ignoreParentGroups_) break;
  }
  return true;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) { return AllSet(object, &CanvasGroup::interactable_); }

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) { return AllSet(object, &CanvasGroup::blocksRaycasts_); }

void CanvasGroup::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("alpha", alpha_);
  fields("interactable", interactable_);
  fields("blocksRaycasts", blocksRaycasts_);
  fields("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace brenix
