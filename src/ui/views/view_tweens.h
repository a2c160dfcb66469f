// The two ends of an animation that a template sets up as a chain of tween components.
#pragma once

#include "engine/scene/fields.h"
#include "engine/tween/tween_component.h"

namespace brenix {

struct ViewTweens : Object {
  void Fields(FieldList& fields) {
    fields("startAnim", startAnim);
    fields("endAnim", endAnim);
  }

  Handle<TweenComponent> startAnim;
  // Its completion is that of the whole.
  Handle<TweenComponent> endAnim;
};

}  // namespace brenix
