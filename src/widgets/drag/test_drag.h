// A drag handle. It follows the pointer sideways, or sends a proxy after it in any direction, and reports each stage.
#pragma once

#include <optional>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace brenix {

class TestDrag : public Behaviour, public DragHandler, public DropHandler {
 public:
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnDrop(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  OnBeginDragDelegate m_onBeginDrag;
  OnDragDelegate m_onDrag;
  OnEndDragDelegate m_onEndDrag;
  OnDropDelegate m_onDrop;
  // The proxy, which is hidden when the drag ends.
  Handle<SceneObject> dragObj;

 private:
  // In the world, and held within the limits.
  std::optional<Vec2> PointerPosition(const PointerEvent& event) const;

  // How far to either side of the world's origin the pointer counts.
  float reach_ = 0;
  // From the handle to where it was grabbed.
  Vec2 offset_{0};
};

}  // namespace brenix
