// The message box and its buttons, on the clones of "MessageView" and "MessageBtn". A box takes one click, and destroys
// itself when it has closed.
#pragma once

#include <optional>
#include <string>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class MessageView : public Behaviour {
 public:
  // One that is absent differs from an empty one, and still makes a button.
  using ButtonText = std::optional<std::string>;

  // With two texts there are two buttons, and the first cancels. The close button and the mask act as the first.
  void Construct(bool IsfristConfirmBox, const std::string& title, const std::string& des, const ButtonText& b1str,
                 ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener);
  void Hide();

 private:
  ActionDelegate OnlyForTheFirstClick(ActionDelegate action);
  void AddButton(const char* name, const ButtonText& text, ActionDelegate action);

  bool clicked_ = false;
  bool closing_ = false;
};

class MessageBtn : public Behaviour {
 public:
  // It is green with an action, and red without.
  void SetListener(const std::string& des, ActionDelegate listener, MessageView* parent);
  // Runs after the click's own action.
  void SetExtraListener(ActionDelegate listener);
  void OnClick();

 private:
  ActionDelegate listener_;
  Handle<MessageView> parent_;
};

}  // namespace brenix
