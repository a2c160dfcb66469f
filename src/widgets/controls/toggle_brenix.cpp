/*
 * Holds an on or off state and keeps it in step with an optional group. A click is first reported
 * through onTogClick and then switches the state through SetIsOn, which tells the group, updates
 * the check mark and reports the change through onTogChange. Enabling registers the toggle with
 * its group, and disabling takes it out again.
 */
#include "widgets/controls/toggle_brenix.h"

#include "content/audio/audio_manager.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/styled_text.h"
#include "widgets/controls/debounce.h"

namespace brenix {
namespace {

const RegisterComponent<ToggleBrenix> kRegistered;

constexpr Color kOffLabelColour{209 / 255.0f, 192 / 255.0f, 180 / 255.0f, 1};
constexpr const char* kFlashMaterial = "SpriteClick";
constexpr const char* kBrightness = "_Bright";
constexpr double kFlashBrightness = 0.8;
constexpr float kHalfFlashSeconds = 0.2f;

auto& Times() { return Shared<PressTimes<ToggleBrenix>>(); }

}  // namespace

void ToggleBrenix::SetIsOn(bool isOn) {
  if (isOn_ == isOn) return;
  isOn_ = isOn;
  // The group may overrule a switch to off. If this was the last toggle on and allowSwitchOff is
  // false, the state returns to true, and the report below says true although false was asked for.
  if (group_ && IsActiveAndEnabled() && (isOn || (!group_->AnyTogglesOn() && !group_->allowSwitchOff))) {
    isOn_ = true;
    group_->NotifyToggleOn(this);
  }
  PlayEffect();
  if (group_) onTogChange(isOn_, Index(), group_.Get());
  if (group_ && group_->isSetTextColor) ColourLabel();
}

int ToggleBrenix::Index() {
  // The position is looked up once and kept, so moving the object among its siblings later does
  // not change its index.
  if (index_ == kSiblingIndex) index_ = GetTransform().SiblingIndex();
  return index_;
}

void ToggleBrenix::SetGroup(ToggleGroupBrenix* group) {
  // Has to be compared before group_ is overwritten. OnEnable passes the group that is already
  // set, which registers the toggle again without announcing it as newly on.
  const bool moved = group_ != group;
  if (group_) group_->UnregisterToggle(*this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (moved && isOn_) group->NotifyToggleOn(this);
  }
  PlayEffect();
}

void ToggleBrenix::OnPointerDown(PointerEvent& event) {
  if (!AcceptPress(event, Times().press)) return;
  Times().press.Restart();
  ScaleTo({kPressedScale, kPressedScale, 1});
}

void ToggleBrenix::OnPointerUp(PointerEvent& event) {
  if (!AcceptRelease(event, Times().release)) return;
  Times().release.Restart();
  // Without onTogClick a click neither sounds nor switches the toggle.
  if (!onTogClick || !IsClick(event) || !Times().click.HasWaitedLongerThan(Click_Interval)) return;
  Times().click.Restart();
  Click();
  if (!IsAlive() || !ClickAnim) return;
  Flash(TargetGraphic());
  Flash(SubImg.Get());
}

void ToggleBrenix::OnSubmit(PointerEvent&) {
  if (onTogClick) Click();
}

void ToggleBrenix::Fields(FieldList& fields) {
  BouncingControl::Fields(fields);
  fields("isOn", isOn_);
  fields("index", index_);
  fields("group", group_);
  fields("check", check);
  fields("graphic", graphic);
  fields("ClickAnim", ClickAnim);
  fields("SubImg", SubImg);
}

void ToggleBrenix::OnEnable() {
  Selectable::OnEnable();
  SetGroup(Group());
}

void ToggleBrenix::OnDisable() {
  // The group is left but not forgotten, so that OnEnable can join it again.
  if (group_) group_->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void ToggleBrenix::ShowReleased() { Bounce({kPeakScale, kPeakScale, 1}, Vec3(1)); }

void ToggleBrenix::Click() {
  // The handler runs before the switch, so it still sees the old state.
  onTogClick(&Owner());
  AudioManager::instance().PlayUI(ClickSoundName);
  // Clicking the toggle that is on, in a group that needs one, is reported and heard but changes
  // nothing.
  const bool mustStayOn = isOn_ && group_ && !group_->allowSwitchOff;
  if (IsAlive() && !mustStayOn) SetIsOn(!isOn_);
}

void ToggleBrenix::PlayEffect() {
  if (check) check->SetActive(isOn_);
  if (graphic) graphic->GetCanvasRenderer().SetAlpha(isOn_ ? 1 : 0);
}

void ToggleBrenix::ColourLabel() const {
  if (auto* label = Owner().GetComponentInChildren<StyledText>()) {
    label->SetColor(isOn_ ? Color::White() : kOffLabelColour);
  }
}

void ToggleBrenix::Flash(Graphic* target) {
  if (!target) return;
  ChangeMaterial(target, kFlashMaterial);
  const auto brighten = WhileAlive(target, [target](double brightness) {
    // The material is fetched anew at each step, because the one requested above may still be
    // loading when the flash begins.
    if (const auto material = target->GetMaterial()) material->SetFloat(kBrightness, static_cast<float>(brightness));
  });
  const SequencePtr flash = Sequence::Create();
  // Brightness goes from 0 to 0.8 and back in 0.2 seconds each way, and the material is cleared
  // after 0.4.
  flash->Append(Tweens::Number(0, kFlashBrightness, kHalfFlashSeconds, brighten, target));
  flash->Append(Tweens::Number(kFlashBrightness, 0, kHalfFlashSeconds, brighten, target));
  flash->OnComplete(WhileAlive(target, [target] { ChangeMaterial(target, ""); }));
}

}  // namespace brenix
