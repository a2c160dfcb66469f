// Shows the modal message box, one at a time and above everything else, and remembers which questions the player does
// not want to be asked again.
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/ui/canvas.h"
#include "ui/overlays/message_view.h"

namespace brenix {

class MessageManager : public SingletonBehaviour<MessageManager> {
 public:
  // Takes over the dialog hooks of SysDelegate, and ends when the templates are cached.
  Routine init();
  Canvas& Root();

  // Closes the current box first. Null when the templates are not cached.
  MessageView* PopMsgBox(const std::string& title, const std::string& des, const ButtonText& b1str,
                         ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener);
  void showWarning(const std::string& title, const std::string& des, const ButtonText& b1str,
                   ActionDelegate b1listener);
  void showAlertView(const std::string& title, const std::string& des, const ButtonText& b1str,
                     ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener);
  // A box with a "don't ask again" toggle. Once that is confirmed for `staticName`, the second action runs unasked.
  void FristConfirmBox(const std::string& staticName, const std::string& title, const std::string& des,
                       const ButtonText& b1str, ActionDelegate b1listener, const ButtonText& b2str,
                       ActionDelegate b2listener);
  // For the latest such box.
  void SetStaticDic(bool isOn);

  void Clear() override;

 private:
  void AfterAwake() override { Root(); }
  MessageView* ReplaceBox();

  std::map<std::string, bool> staticDic_;
  std::string staticName_;
  Handle<MessageView> messageView_;
  Handle<Canvas> root_;
};

}  // namespace brenix
