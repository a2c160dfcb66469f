// The scripts' tween toolbox: named sequences, ready-made tweens, control of running ones, and Bezier maths. Every
// callback may be empty.
#pragma once

#include <string>

#include "core/callbacks.h"
#include "engine/tween/tweens.h"

namespace brenix {

class Image;
class StyledText;

namespace TweenUtils {

// A sequence keeps its name after it has ended, until it is removed. A name without a sequence is ignored.
SequencePtr GetSequence(const std::string& sequenceName);
SequencePtr CreateSequence(const std::string& sequenceName);
void Remove(const std::string& sequenceName);
void AddTweener(const std::string& sequenceName, const TweenPtr& tweener);
// At 0.3 seconds.
void InsertTweener(const std::string& sequenceName, const TweenPtr& tweener);
void Play(const std::string& sequenceName, bool reverse, ActionDelegate onFinish);

TweenPtr MoveTo(Transform& transform, float x, float y, float duration, ActionDelegate onFinish, Ease ease);
TweenPtr MoveToByWorld(Transform& transform, float x, float y, float duration, ActionDelegate onFinish, Ease ease);
TweenPtr MoveToByAnchored(LayoutRect& rect, float x, float y, float duration, ActionDelegate onFinish);
TweenPtr SizeDeltaTo(LayoutRect& rt, float x, float y, float duration, ActionDelegate onFinish);
TweenPtr ScaleTo(Transform& transform, float x, float y, float duration);
SequencePtr ScaleInAndOut(Transform& transform, float duration);
TweenPtr Rotate(Transform& transform, float endValue, float duration);

// The first and the last need a canvas group on the object.
TweenPtr FadeTo(Transform& transform, float endValue, float duration, ActionDelegate onFinish);
TweenPtr FadeTo(CanvasGroup& cg, float endValue, float duration, ActionDelegate onFinish);
TweenPtr ObjectFadeTo(SceneObject& obj, float endValue, float duration);
TweenPtr TextFadeTo(StyledText& text, float endValue, float duration, ActionDelegate onFinish);
TweenPtr SkeletonFadeTo(Graphic& skeleton, float endValue, float duration);
TweenPtr DOImageAlphaValue(Image& image, float endValue, float duration, ActionDelegate onFinish);
TweenPtr DoRawImageAlphaValue(SceneObject& obj, float endValue, float duration, ActionDelegate onFinish);
// There and back twice. Channels run from 0 to 1.
TweenPtr TextChangeColor(StyledText& text, float r, float g, float b, float duration, ActionDelegate onFinish);

TweenPtr DOSliderValue(Slider& slider, float endValue, float duration, ActionDelegate onFinish);
void TweenSliderTo(Slider& target, float endValue, float duration, ActionDelegate onFinished);
void IntValueChange(int start, int end, float duration, ActionIntDelegate onUpate, ActionDelegate onFinished);

// These four go back and forth without end.
TweenPtr MoveLeftRight(Transform& transform, float x, float duration);
TweenPtr TextFadeInAndOut(StyledText& text, float duration);
TweenPtr DoImageFadeInAndOut(Image& image, float duration);
// Answers only the first shrinking. The breathing that follows is stopped by killing the transform's tweens.
TweenPtr PlayBreatheFx(Transform& target, float factor, float duration);

// A lottery wheel's idle sway, by `endValue` degrees to either side with a rest of `delay`, without end.
SequencePtr DoTurnTableIdleRotate(Transform& transform, float endValue, float duration, float delay);
// Spins `round` times and on until `endTrans` is at the top. The arrow flicks each time the wheel comes round.
SequencePtr DoTurnTableLotteryRotate(Transform& transform, Transform& arrowTrans, Transform& endTrans, float duration,
                                     int round, ActionDelegate onFinished, Tween::EaseFunction easeFunc);

// Moves along the graph of an ease, drawn `scale_X` wide and `scale_Y` high in `pointCount` segments.
TweenPtr DoEasePath(SceneObject& go, Ease ease, int pointCount, float duration, ActionDelegate onFinish, bool reverse,
                    float scale_X, float scale_Y);
// Scales through `pointCount` + 1 samples of an ease. A mirrored axis stays mirrored.
void DoEaseScale(SceneObject& go, Ease ease, int pointCount, float duration, float endValue, bool reverse,
                 ActionDelegate onFinish);

TweenPtr OnUpdateAction(Tween& tweener, ActionDelegate onUpate);
TweenPtr OnCompleteAction(Tween& tweener, ActionDelegate onComplete);
TweenPtr DoPlay(Tween& tweener);
void DoPause(Sequence& sequence);
void DoKill(Tween& tweener, bool complete);
void DoKill(Transform& target, bool complete);
void DoDelay(Tween& tweener, float delay);
// Rewinds and pauses every tween of the game.
void StopAllTweener();

Vec2 BezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, float t);
Vec2 CalculateCubicBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
// Of length 1, or 0 where the curve stands still.
Vec2 BezierTangent(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

}  // namespace TweenUtils
}  // namespace brenix
