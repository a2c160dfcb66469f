// A panel that is dragged up and down within its content's bounds. It moves layers, each at its own rate; the content
// moves only by being one of them.
#pragma once

#include <vector>

#include "widgets/drag/scroll_panel.h"

namespace brenix {

class DragSlot : public Behaviour {
 public:
  void SetLocalPositon(Vec2 position) { GetLayoutRect().SetAnchoredPosition(position); }
  void Fields(FieldList& fields) override;

  // The layer's share of the dragged distance.
  float velocityRate = 1;
};

class DragView : public ScrollPanel {
 public:
  // Places the layers for a position of the content.
  void SetContentAnchoredPosition(Vec2 position);

  void OnDrag(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  std::vector<Handle<DragSlot>> dragSlots;

 private:
  void OnLateUpdate() override;
  void MoveWithinBounds(Vec2 position);
};

}  // namespace brenix
