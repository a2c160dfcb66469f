// Fades its object and all below it, and can shut them off from the pointer. Groups within groups combine.
#pragma once

#include "engine/scene/behaviour.h"

namespace brenix {

class CanvasGroup : public Behaviour {
 public:
  // What the groups on and above an object allow together.
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsRaycasts(const SceneObject& object);

  float Alpha() const { return Clamp01(alpha_); }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Whether the controls respond.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Whether the graphics are hit at all.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  void Fields(FieldList& fields) override;

 private:
  static bool AllSet(const SceneObject& object, bool CanvasGroup::* flag);

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace brenix
