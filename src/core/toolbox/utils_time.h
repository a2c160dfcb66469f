// The general toolbox, for time: the time scale, and small routines that report their progress.
#pragma once

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"

namespace brenix::Utils {

// Also multiplies the fixed step, as it is now: repeated calls compound, and scripts may rely on that.
void SetTimeScale(float scale);
// This frame's share of a damped approach, from 0 to 1.
float AlphaBydeltaTime(float damp);

// After `sec` seconds of game time, unless the behaviour's object is deactivated first.
void WaitFor(Behaviour& mb, float sec, ActionDelegate onTime);

// Reports 0 at once and then the share of `duringSec` that has passed; with `force01`, exactly 1 at the end.
Routine TimeLerp01(float duringSec, bool userRealTime, progressDelegate handler, bool force01, ActionDelegate onFinish);
// Reports 0 to 1 in `nCnt` equal steps, one a frame.
Routine NLerp01(int nCnt, progressDelegate handler);

}  // namespace brenix::Utils
