/*
 * Fills a message box, wires its buttons and closes it. Every way out, be it a button, the close
 * button or the mask, runs its action through OnlyForTheFirstClick and then calls Hide. Two flags
 * guard this: clicked_ lets a single action through for the whole box, and closing_ lets the
 * closing animation start once. For a question that can be silenced, the confirm action is wrapped
 * once more, to store the toggle.
 */
#include "ui/overlays/message_view.h"

#include "content/cache/object_cache.h"
#include "core/toolbox/engine_helper.h"
#include "core/toolbox/engine_helper_animations.h"
#include "engine/scene/parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "ui/overlays/message_manager.h"
#include "ui/views/view_animations.h"
#include "widgets/controls/button_brenix.h"

namespace brenix {
namespace {

using EngineHelper::RequireComponent;
using EngineHelper::RequireDescendant;

const RegisterComponent<MessageView> kMessageView;
const RegisterComponent<MessageBtn> kMessageBtn;

// A box that is smaller both ways closes twice as fast.
constexpr Vec2 kSmallBox{400, 600};

void SetLabel(const SceneObject& root, const char* name, const std::string& text) {
  RequireComponent<Label>(RequireDescendant(root, name)).SetText(text);
}

// The question is noted now, since the action may well ask another.
ActionDelegate ThenRemember(ActionDelegate action, Toggle& dontAskAgain) {
  return [action, toggle = Handle(dontAskAgain), question = MessageManager::instance().StaticName()] {
    // The toggle is read before the action runs, since the action may destroy the box and the
    // toggle with it. A toggle that is already gone counts as not ticked.
    const bool isOn = toggle && toggle->IsOn();
    RunLogged(action);
    MessageManager::instance().Remember(question, isOn);
  };
}

}  // namespace

void MessageView::Construct(bool IsfristConfirmBox, const std::string& title, const std::string& des,
                            const ButtonText& b1str, ActionDelegate b1listener, const ButtonText& b2str,
                            ActionDelegate b2listener) {
  clicked_ = false;
  EngineHelper::PlayViewAnimation(GetLayoutRect(), nullptr, ViewAnimantion::Common);
  if (const SceneObject* panel = EngineHelper::FindContain(Owner(), "ButtonPanel", false)) {
    // The loop walks a copy of the list, because destroying a child changes the panel's own list.
    for (const Transform* old : std::vector(panel->GetTransform().Children())) old->Owner().DestroyNow();
  }
  SetLabel(Owner(), "title", title);
  SetLabel(Owner(), "des", des);
  auto& toggle = RequireComponent<Toggle>(RequireDescendant(Owner(), "NextTog"));
  toggle.Owner().SetActive(IsfristConfirmBox);

  // With "No" and "Yes", cancel runs b1listener and confirm runs b2listener. With "OK" and "",
  // only the confirm button is made, and it takes the first text and b1listener. An absent text is
  // unequal to "" and so counts as a text here; its button is blank.
  const bool hasTwo = b1str != "" && b2str != "";
  if (hasTwo) AddButton("btn_cancel", b1str, b1listener);
  const ActionDelegate& onConfirm = hasTwo ? b2listener : b1listener;
  // Only confirming stores the toggle. Cancelling or closing the box leaves the question's entry
  // unchanged.
  AddButton("btn_confirm", hasTwo ? b2str : b1str, IsfristConfirmBox ? ThenRemember(onConfirm, toggle) : onConfirm);

  for (const char* name : {"CloseBtn", "Mask"}) {
    PartOf<ButtonBrenix>(Owner(), name).onClick = [this, action = OnlyForTheFirstClick(b1listener)](SceneObject*) {
      action();
      Hide();
    };
  }
}

void MessageView::Hide() {
  // A button's action may already have hidden the box before OnClick does so again. The second
  // call ends here, so a single animation leads to a single destruction.
  if (!IsAlive() || std::exchange(closing_, true)) return;
  const Vec2 size = GetLayoutRect().Size();
  // Both sides must be below the limit: 300 by 500 closes fast, while 300 by 700 does not.
  const auto kind = size.x < kSmallBox.x && size.y < kSmallBox.y ? ViewAnimantion::FastCommon : ViewAnimantion::Common;
  PlayClosing(kind, Owner().GetOrAddComponent<CanvasGroup>(), 0)->OnComplete(Bind<&SceneObject::DestroyNow>(&Owner()));
}

// An action that fails must not leave a box that can no longer be clicked away.
ActionDelegate MessageView::OnlyForTheFirstClick(ActionDelegate action) {
  return WhileAlive(this, [this, action] {
    // The flag is set before the action runs, so a click that the action itself causes finds it
    // taken.
    if (!std::exchange(clicked_, true)) RunLogged(action);
  });
}

void MessageView::AddButton(const char* name, const ButtonText& text, ActionDelegate action) {
  Transform& panel = RequireDescendant(Owner(), "ButtonPanel").GetTransform();
  SceneObject* object = ObjectCache::instance().CreateObject("MessageBtn", true, &panel);
  if (!object) Fail("the template \"MessageBtn\" is not cached");
  object->GetOrAddComponent<MessageBtn>().SetListener(text.value_or(""), OnlyForTheFirstClick(std::move(action)), this);
  object->SetName(name);
  object->GetTransform().SetLocalScale(Vec3(1));
  object->GetTransform().SetLocalPosition(Vec3(0));
}

void MessageBtn::SetListener(const std::string& des, ActionDelegate listener, MessageView* parent) {
  SetLabel(Owner(), "name", des);
  RequireDescendant(Owner(), "redBG").SetActive(!listener);
  RequireDescendant(Owner(), "greenBG").SetActive(static_cast<bool>(listener));
  listener_ = std::move(listener);
  parent_ = parent;
  Event<>& onClick = RequireComponent<Button>(Owner()).onClick;
  // SetListener may be called again for the same button. A second registration would run the
  // action twice a click, so only listener_ is replaced.
  if (!onClick.HasListener(Bind<&MessageBtn::OnClick>(this))) onClick.AddListener(Bind<&MessageBtn::OnClick>(this));
}

void MessageBtn::SetExtraListener(ActionDelegate listener) {
  RequireComponent<Button>(Owner()).onClick.AddListener(std::move(listener));
}

void MessageBtn::OnClick() {
  // The action runs while the box still stands. It may destroy the box, which is why parent_ is
  // tested afterwards.
  listener_();
  if (parent_) parent_->Hide();
}

}  // namespace brenix
