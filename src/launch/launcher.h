// The behaviour of the scene "Game". It connects, waits for the player's tap, updates the content, starts the managers
// and hands over to "launcher.lua". After that it stays, for relaunches, focus changes and the online report.
#pragma once

#include <memory>
#include <optional>

#include "content/localisation/lan_hint_item.h"
#include "core/script_environment.h"
#include "engine/scene/behaviour.h"
#include "net/http/http_adapter.h"

namespace brenix {

class Launcher : public Behaviour {
 public:
  // The one that was created last.
  static Handle<Launcher>& Instance();

  // Kept for the scripts.
  int beginRound = 1;
  int beginAction = 1;

 private:
  // Sends one request, and calls one of the two when it has ended.
  using Question = Delegate<void(ActionDelegate onAnswered, OnRequestFailed onFailed)>;

  void OnCreate() override { Instance() = this; }
  void OnStart() override { StartRoutine(Launch()); }
  void OnFocus(bool focused) override { DoResume(focused); }
  void OnQuit() override;
  void OnDestroy() override;

  // The start-up, in launcher_start_up.cpp.
  Routine Launch();
  Routine DoInit();
  void InitHttpConfig();
  Routine ConnectServer();
  Routine InitOther();
  Routine AskUntilAnswered(Question ask);
  Routine IsRemoteNoUpdate(std::shared_ptr<bool> noUpdate);
  Routine UpdateContent();
  void HandOver();

  void OnTapToUpdate(const Value&) { tapped_ = true; }
  void DoRelaunch(const Value&);
  void OnRecordOnline(const Value&);
  void Logout(const Value&);
  void LocalizeChanged(const Value&);
  void DoResume(bool focus);
  std::vector<std::pair<int, MsgAction>> RunningHandlers();

  ScriptEnvironment scriptEnv_;
  std::shared_ptr<LanHintItem> hintItem_;
  bool tapped_ = false;
  // An online report was sent, and neither a logout nor the quit report has followed.
  bool onRecordOnline_ = false;
  // When the focus was lost, for as long as it is.
  std::optional<double> backgroundTime_;
};

}  // namespace brenix
