// The stock animations with which views open and close. Each sets its starting values and answers a playing sequence.
#pragma once

#include "core/view_animation.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"

namespace brenix {

// Both answer null for a kind that has no sequence.
SequencePtr OpeningSequence(CanvasGroup& view, ViewAnimantion kind, int moveDistance);
SequencePtr ClosingSequence(CanvasGroup& view, ViewAnimantion kind, int moveDistance);

}  // namespace brenix
