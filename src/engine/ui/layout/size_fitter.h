// Keeps its object's rectangle at the size that the object asks of the layout, such as that of its text or its group.
#pragma once

#include "engine/ui/layout/layout_behaviour.h"

namespace brenix {

enum class SizeFit { None, Min, Preferred };

class SizeFitter : public LayoutBehaviour, public LayoutController {
 public:
  SizeFit Width() const { return fit_[0]; }
  void SetWidth(SizeFit fit) { Set(fit_[0], fit); }
  SizeFit Height() const { return fit_[1]; }
  void SetHeight(SizeFit fit) { Set(fit_[1], fit); }

  void Arrange(int axis) override;
  bool IsGroup() const override { return false; }

  void Fields(FieldList& fields) override;
  void OnRectChanged() override { MarkIfRunning(); }

 private:
  SizeFit fit_[2] = {SizeFit::None, SizeFit::None};
};

}  // namespace brenix
