/*
 * Shows short notices on a canvas of their own. A request clones the toast template onto that
 * canvas and fills in one of its two parts, a text or a reward, while the other is switched off.
 * From then on the toast runs by itself, and its end tween destroys it.
 */
#include "ui/overlays/hint_ui_layer.h"

#include "engine/scene/fields.h"
#include "engine/scene/parts.h"
#include "engine/ui/label.h"
#include "ui/engine_helper_ui.h"
#include "ui/roots/root_manager.h"

namespace brenix {
namespace {

const RegisterComponent<HintBox> kRegistered;

constexpr Color kHintColour{1, 241 / 255.0f, 235 / 255.0f};
constexpr Color kWarningColour{1, 77 / 255.0f, 0};

}  // namespace

void HintBox::ShowHintBox(const std::string& content, int hintType) {
  ShowPart(false);
  auto& label = PartOf<Label>(Owner(), "hint/nameTxt");
  label.SetText(content);
  label.SetColor(hintType == HintType::HintType_Hint ? kHintColour : kWarningColour);
}

void HintBox::ShowReward(int type, int itemId, int64_t count) {
  ShowPart(true);
  PartOf<Label>(Owner(), "reward/numberTxt").SetText(fmt::format("x{}", count));
  scriptEnv_.Call("BindItemValue", &PartOf(Owner(), "reward/ItemSlot"), type, itemId, count);
}

void HintBox::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("viewTweens", viewTweens);
}

void HintBox::OnCreate() {
  if (viewTweens.endAnim) viewTweens.endAnim->onComplete.AddListener(Bind<&SceneObject::DestroyAtFrameEnd>(&Owner()));
  scriptEnv_ = ScriptEnvironment(*this);
  scriptEnv_.Run("ItemSlot.lua", Name());
}

void HintBox::ShowPart(bool isReward) {
  PartOf(Owner(), "hint").SetActive(!isReward);
  PartOf(Owner(), "reward").SetActive(isReward);
}

void HintUILayer::Clear() {
  // The last warning may have ended by itself, and the canvas may never have been made, so both
  // handles are tested.
  if (warnBox_) warnBox_->Owner().DestroyNow();
  if (rootObject_) rootObject_->DestroyNow();
}

Canvas& HintUILayer::Root() {
  if (!root_) root_ = RootManager::instance().CreateCanvasRoot("HintRoot", "HintLayer");
  rootObject_ = root_->Owner();
  return *root_;
}

void HintUILayer::ShowHintBox(const std::string& text, int hintType) {
  if (text.empty()) return;
  HintBox& toast = CreateToast();
  // A hint leaves warnBox_ alone, so it neither removes a warning nor is removed by one. After
  // warning A, hint B and error C, A is destroyed at once, B plays on, and warnBox_ holds C.
  if (hintType != HintType::HintType_Hint) {
    if (warnBox_) warnBox_->Owner().DestroyNow();
    warnBox_ = toast;
  }
  toast.ShowHintBox(text, hintType);
}

void HintUILayer::ShowRewardBox(int type, int itemId, int64_t count) {
  // An id or a count of zero or less is dropped before a toast is cloned.
  if (itemId > 0 && count > 0) CreateToast().ShowReward(type, itemId, count);
}

HintBox& HintUILayer::CreateToast() {
  return RequireStretched("HintBox", true, &Root().GetTransform()).GetOrAddComponent<HintBox>();
}

}  // namespace brenix
