#include "core/toolbox/tween_utils.h"

#include "bindings/areas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/styled_text.h"

namespace brenix {
namespace {

template <class Target>
constexpr TweenPtr (*kFadeTo)(Target&, float, float, ActionDelegate) = &TweenUtils::FadeTo;
template <class Target>
constexpr void (*kDoKill)(Target&, bool) = &TweenUtils::DoKill;

}  // namespace

void BindTweenUtils(const LuaTable& library) {
  using namespace TweenUtils;

  Toolbox(library, "TweenUtils")
      .Static<&GetSequence>("GetSequence")
      .Static<&CreateSequence>("CreateSequence")
      .Static<&Remove>("Remove")
      .Static<&AddTweener>("AddTweener")
      .Static<&InsertTweener>("InsertTweener")
      .Static<&Play>("Play")
      .Static<&MoveTo>("MoveTo")
      .Static<&MoveToByWorld>("MoveToByWorld")
      .Static<&MoveToByAnchored>("MoveToByAnchored")
      .Static<&MoveLeftRight>("MoveLeftRight")
      .Static<kFadeTo<Transform>>("FadeTo")
      .Static<kFadeTo<CanvasGroup>>("FadeTo")
      .Static<&TextFadeTo>("TextFadeTo")
      .Static<&ObjectFadeTo>("ObjectFadeTo")
      .Static<&SkeletonFadeTo>("SkeletonFadeTo")
      .Static<&SizeDeltaTo>("SizeDeltaTo")
      .Static<&ScaleTo>("ScaleTo")
      .Static<&ScaleInAndOut>("ScaleInAndOut")
      .Static<&Rotate>("Rotate")
      .Static<&TextFadeInAndOut>("TextFadeInAndOut")
      .Static<&TextChangeColor>("TextChangeColor")
      .Static<&DOSliderValue>("DOSliderValue")
      .Static<&TweenSliderTo>("TweenSliderTo")
      .Static<&DOImageAlphaValue>("DOImageAlphaValue")
      .Static<&DoImageFadeInAndOut>("DoImageFadeInAndOut")
      .Static<&DoRawImageAlphaValue>("DoRawImageAlphaValue")
      .Static<&IntValueChange>("IntValueChange")
      .Static<&DoTurnTableIdleRotate>("DoTurnTableIdleRotate")
      .Static<&DoTurnTableLotteryRotate>("DoTurnTableLotteryRotate")
      .Static<&StopAllTweener>("StopAllTweener")
      .Static<&BezierCurve>("BezierCurve")
      .Static<&CalculateCubicBezierPoint>("CalculateCubicBezierPoint")
      .Static<&BezierTangent>("BezierTangent");

  Extend<SceneObject>(library).Method<&DoEasePath>("DoEasePath").Method<&DoEaseScale>("DoEaseScale");
  Extend<Transform>(library).Method<&PlayBreatheFx>("PlayBreatheFx").Method<kDoKill<Transform>>("DoKill");
  Extend<Sequence>(library).Method<&DoPause>("DoPause");
  Extend<Tween>(library)
      .Method<&OnUpdateAction>("OnUpdateAction")
      .Method<&OnCompleteAction>("OnCompleteAction")
      .Method<&DoPlay>("DoPlay")
      .Method<&DoDelay>("DoDelay")
      .Method<kDoKill<Tween>>("DoKill");
}

}  // namespace brenix
