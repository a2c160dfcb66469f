/*
 * Both operations look up a component on the given object, and callers need only forward
 * declarations of the widgets.
 */
#include "widgets/engine_helper_widgets.h"

#include "core/toolbox/engine_helper.h"
#include "widgets/controls/button_brenix.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix::EngineHelper {

UIItemGrid& AddUIItemGrid(SceneObject& obj) { return obj.GetOrAddComponent<UIItemGrid>(); }

void SetButtonInitScale(SceneObject& obj, float xScale, float yScale) {
  RequireComponent<ButtonBrenix>(obj).SetInitScale(xScale, yScale);
}

}  // namespace brenix::EngineHelper
