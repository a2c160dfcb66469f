// The operations of the engine toolbox that name a widget.
#pragma once

namespace brenix {

class SceneObject;
class UIItemGrid;

namespace EngineHelper {

// The object's grid, added when it has none.
UIItemGrid& AddUIItemGrid(SceneObject& obj);
// Fails for an object without a button.
void SetButtonInitScale(SceneObject& obj, float xScale, float yScale);

}  // namespace EngineHelper
}  // namespace brenix
