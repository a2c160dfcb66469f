/*
 * Puts up message boxes one at a time, for its callers and for the system's dialog hooks. Every
 * request goes through ReplaceBox, which closes the current box and makes the next, and the new
 * box is then filled by Construct. Questions that can be silenced also have an entry in
 * staticDic_, which the box's confirm button updates through Remember.
 */
#include "ui/overlays/message_manager.h"

#include "content/cache/object_cache.h"
#include "core/messages/sys_delegate.h"
#include "engine/scene/signal.h"
#include "ui/engine_helper_ui.h"
#include "ui/roots/root_manager.h"

namespace brenix {
namespace {

constexpr const char* kGroup = "MsgBox";

}  // namespace

Routine MessageManager::init() {
  SysDelegate::Current().showAlertView = Bind<&MessageManager::showAlertView>(this);
  SysDelegate::Current().showWarning = Bind<&MessageManager::showWarning>(this);
  const Signal cached;
  ObjectCache::instance().CacheAssets(true, kGroup, nullptr, cached, {"MessageView", "MessageBtn"});
  // The hooks are in place before the templates are. An alert that comes during this wait finds no
  // cached button and shows no box.
  co_await cached.Raised();
}

void MessageManager::Clear() {
  staticDic_.clear();
  if (!messageView_) return;
  messageView_->Owner().DestroyNow();
  ObjectCache::instance().ClearGroup(kGroup, true);
  SysDelegate::Current().showAlertView = nullptr;
  SysDelegate::Current().showWarning = nullptr;
}

Canvas& MessageManager::Root() {
  if (!root_) root_ = RootManager::instance().CreateInputRoot("WarnRoot", "WarnLayer", 2);
  return *root_;
}

MessageView* MessageManager::PopMsgBox(const std::string& title, const std::string& des, const ButtonText& b1str,
                                       ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener) {
  MessageView* box = ReplaceBox();
  if (box) box->Construct(false, title, des, b1str, std::move(b1listener), b2str, std::move(b2listener));
  return box;
}

void MessageManager::showWarning(const std::string& title, const std::string& des, const ButtonText& b1str,
                                 ActionDelegate b1listener) {
  // The second text is empty, not absent. An absent one is unequal to "", so Construct would count
  // it as a second button.
  PopMsgBox(title, des, b1str, std::move(b1listener), "", nullptr);
}

void MessageManager::showAlertView(const std::string& title, const std::string& des, const ButtonText& b1str,
                                   ActionDelegate b1listener, const ButtonText& b2str, ActionDelegate b2listener) {
  PopMsgBox(title, des, b1str, std::move(b1listener), b2str, std::move(b2listener));
}

void MessageManager::FristConfirmBox(const std::string& staticName, const std::string& title, const std::string& des,
                                     const ButtonText& b1str, ActionDelegate b1listener, const ButtonText& b2str,
                                     ActionDelegate b2listener) {
  // This must be set before Construct, which reads it through StaticName to tie the toggle to its
  // question.
  staticName_ = staticName;
  // Looking up an unknown question enters it as false, and Remember accepts only questions with an
  // entry. So the first call for "sell" enters false and shows a box; after a ticked confirmation
  // the entry is true, and the next call runs b2listener and leaves any current box as it is.
  if (staticDic_[staticName]) return b2listener();
  MessageView* box = ReplaceBox();
  if (box) box->Construct(true, title, des, b1str, std::move(b1listener), b2str, std::move(b2listener));
}

void MessageManager::Remember(const std::string& question, bool dontAskAgain) {
  if (staticDic_.contains(question)) staticDic_[question] = dontAskAgain;
}

MessageView* MessageManager::ReplaceBox() {
  // Hide only starts the closing animation, so the old box can still be on the screen when the new
  // one appears. It closes even if no new box can be made, and messageView_ is then null.
  if (messageView_) messageView_->Hide();
  // A box without buttons could never be closed.
  const bool hasButtons = ObjectCache::instance().IsCached("MessageBtn");
  SceneObject* box = hasButtons ? CreateStretched("MessageView", true, &Root().GetTransform()) : nullptr;
  messageView_ = box ? &box->GetOrAddComponent<MessageView>() : nullptr;
  return messageView_.Get();
}

}  // namespace brenix
