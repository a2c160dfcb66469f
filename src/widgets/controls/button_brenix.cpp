/*
 * Turns accepted pointer events into onPress and onClick, and shows them by scaling the object or,
 * on a skeleton, by swapping the shader. A release is reported before the click that it may
 * complete. The three timers are shared by all buttons, so a click on one briefly holds back
 * clicks on the others.
 */
#include "widgets/controls/button_brenix.h"

#include "content/audio/audio_manager.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "widgets/controls/debounce.h"

namespace brenix {
namespace {

const RegisterComponent<ButtonBrenix> kRegistered;

constexpr const char* kGrayMaterial = "SpriteGray";

auto& Times() { return Shared<PressTimes<ButtonBrenix>>(); }

}  // namespace

void ButtonBrenix::SetGray(bool gray) {
  if (gray_ == gray) return;
  gray_ = gray;
  SetTransition(gray ? Transition::None : Transition::ColorTint);
  ChangeMaterial(TargetGraphic(), gray ? kGrayMaterial : "");
}

void ButtonBrenix::SetInteractable(bool interactable) {
  // Gray can also be set on its own, and lasts until the button is really switched on or off.
  if (Interactable() == interactable) return;
  SetGray(!interactable);
  Selectable::SetInteractable(interactable);
}

void ButtonBrenix::SetInitScale(float xScale, float yScale) {
  if (Vec2(initScale_) != Vec2(xScale, yScale)) initScale_ = {xScale, yScale, 1};
}

void ButtonBrenix::StopRunningClickAnim() {
  if (ClickAnim) Bounce(initScale_ * kPeakScale, initScale_);
}

void ButtonBrenix::OnPointerDown(PointerEvent& event) {
  if (!AcceptPress(event, Times().press)) return;
  if (!SetSkeletonShader(kSkeletonClickShader) && ClickAnim) ScaleTo(initScale_ * kPressedScale);
  // Without a listener the shared timer is left alone, so this press does not hold back one on
  // another button.
  if (!onPress) return;
  Times().press.Restart();
  onPress(&Owner(), true);
}

void ButtonBrenix::OnPointerUp(PointerEvent& event) {
  if (!AcceptRelease(event, Times().release)) return;
  if (onPress) {
    Times().release.Restart();
    onPress(&Owner(), false);
  }
  // The onPress handler may have destroyed this button, so that is asked before its members are
  // used.
  if (!IsAlive() || !onClick || !IsClick(event) || !Times().click.HasWaited(Click_Interval)) return;
  Times().click.Restart();
  onClick(&Owner());
  if (!ClickSoundName.empty()) AudioManager::instance().PlayUI(ClickSoundName);
}

void ButtonBrenix::OnSubmit(PointerEvent&) {
  if (TakesInput()) FlashPressed();
}

void ButtonBrenix::Fields(FieldList& fields) {
  BouncingControl::Fields(fields);
  fields("ClickAnim", ClickAnim);
  fields("gray", gray_);
}

void ButtonBrenix::OnCreate() { initScale_ = GetTransform().LocalScale(); }

void ButtonBrenix::ShowReleased() {
  if (!SetSkeletonShader(kSkeletonShader)) StopRunningClickAnim();
}

// True also tells the caller that the shader shows the state, so that it does not scale the
// skeleton as well.
bool ButtonBrenix::SetSkeletonShader(std::string_view shaderName) const {
  const auto* skeleton = dynamic_cast<SkeletonGraphic*>(TargetGraphic());
  if (skeleton) skeleton->MaterialForRendering()->SetShader(Shader::Find(shaderName));
  return skeleton != nullptr;
}

}  // namespace brenix
