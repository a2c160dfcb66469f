// A behaviour that takes part in automatic layout, and has it redone whenever its part changes.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/layout.h"

namespace brenix {

class LayoutBehaviour : public Behaviour {
 public:
  void OnAttached() override { GetLayoutRect(); }
  void OnParentChanged() override { MarkIfRunning(); }

 protected:
  void OnEnable() override { MarkLayoutForRebuild(GetLayoutRect()); }
  void OnDisable() override { MarkLayoutForRebuild(GetLayoutRect()); }

  void MarkIfRunning() {
    if (IsActiveAndEnabled()) MarkLayoutForRebuild(GetLayoutRect());
  }

  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkIfRunning();
  }
};

}  // namespace brenix
