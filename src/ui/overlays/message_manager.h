// Keeps the one message box that is current, and remembers which questions the player does not want to be asked again.
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "ui/overlays/message_view.h"

namespace brenix {

class Canvas;

class MessageManager : public SingletonBehaviour<MessageManager> {
 public:
  using ButtonText = MessageView::ButtonText;

  // Takes over the dialog hooks of SysDelegate, and caches the templates.
  Routine init();
  void Clear() override;
  Canvas& Root();

  // Closes the current box first. Null while the templates are not cached.
  MessageView* PopMsgBox(const std::string& title, const std::string& des, const ButtonText& b1str,
                         ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener);
  void showWarning(const std::string& title, const std::string& des, const ButtonText& b1str,
                   ActionDelegate b1listener);
  void showAlertView(const std::string& title, const std::string& des, const ButtonText& b1str,
                     ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener);

  // With a "don't ask again" toggle. Once that was ticked and confirmed, `b2listener` runs without a box.
  void FristConfirmBox(const std::string& staticName, const std::string& title, const std::string& des,
                       const ButtonText& b1str, ActionDelegate b1listener, const ButtonText& b2str,
                       ActionDelegate b2listener);
  // The question of the latest of those boxes.
  const std::string& StaticName() const { return staticName_; }
  void SetStaticDic(bool isOn) { Remember(staticName_, isOn); }
  // Ignored for a question that has not been asked since the last reset.
  void Remember(const std::string& question, bool dontAskAgain);

 private:
  void AfterAwake() override { Root(); }
  MessageView* ReplaceBox();

  std::map<std::string, bool> staticDic_;
  std::string staticName_;
  Handle<MessageView> messageView_;
  Handle<Canvas> root_;
};

}  // namespace brenix
