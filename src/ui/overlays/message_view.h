// A message box and its buttons, on the clones of their templates. A box takes one click, then closes and destroys
// itself, and its actions with it.
#pragma once

#include <optional>
#include <string>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class ButtonBrenix;
class StyledText;
class Toggle;

// Only the empty text means that there is no such button; an absent one gives a button without a label.
using ButtonText = std::optional<std::string>;

class MessageView : public Behaviour {
 public:
  // With two texts, the first button cancels and the second confirms. The close button and the mask act as the first.
  void Construct(bool IsfristConfirmBox, const std::string& title, const std::string& des, const ButtonText& b1str,
                 ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener);
  void Hide();

 private:
  void OnCreate() override;
  void AddButton(const char* name, const ButtonText& text, ActionDelegate action, bool storesChoice);
  void TakeClick(const ActionDelegate& action);

  Handle<StyledText> lbl_content_;
  Handle<StyledText> lbl_title_;
  Handle<SceneObject> buttonPanel_;
  Handle<Toggle> toggle_;
  Handle<ButtonBrenix> closeBtn_;
  Handle<ButtonBrenix> maskBtn_;
  bool clicked_ = false;
  bool choicePending_ = false;
  bool closing_ = false;
};

class MessageBtn : public Behaviour {
 public:
  // Without an action the button is red.
  void SetListener(const std::string& des, ActionDelegate listener, MessageView* parent);
  // Runs after OnClick.
  void SetExtraListener(ActionDelegate listener);
  void OnClick();

 private:
  void OnCreate() override;

  Handle<StyledText> name_;
  Handle<SceneObject> go_redBG_;
  Handle<SceneObject> go_greenBG_;
  ActionDelegate listener_;
  Handle<MessageView> parent_;
};

}  // namespace brenix
