// Keeps its object's rectangle at the size that the object asks of the layout, such as that of its text or its group.
#pragma once

#include "engine/ui/layout/layout_behaviour.h"

namespace brenix {

enum class Fit { None, Min, Preferred };

class SizeFitter : public LayoutBehaviour, public LayoutController {
 public:
  Fit Width() const { return fit_[0]; }
  void SetWidth(Fit fit) { Set(fit_[0], fit); }
  Fit Height() const { return fit_[1]; }
  void SetHeight(Fit fit) { Set(fit_[1], fit); }

  void Arrange(int axis) override;
  bool IsGroup() const override { return false; }

  void Fields(FieldList& fields) override;
  void OnRectChanged() override { MarkIfRunning(); }

 private:
  Fit fit_[2] = {Fit::None, Fit::None};
};

}  // namespace brenix
