// The sequences with which views and message boxes open and close.
#pragma once

#include "core/view_animation.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_component.h"

namespace brenix {

class CanvasGroup;

// An animation that a template brings along: the first tween starts it, and the last one's completion ends it.
struct ViewTweens : Object {
  void Fields(FieldList& fields);

  Handle<TweenComponent> startAnim;
  Handle<TweenComponent> endAnim;
};

// Each sets its starting values at once, and answers null for a kind that has no sequence. A slide covers
// `moveDistance` and a little more, or with 0 about half the screen.
SequencePtr PlayOpening(ViewAnimantion kind, CanvasGroup& view, int moveDistance);
SequencePtr PlayClosing(ViewAnimantion kind, CanvasGroup& view, int moveDistance);

}  // namespace brenix
