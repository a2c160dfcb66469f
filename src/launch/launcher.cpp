#include "launch/launcher.h"

#include "content/audio/audio_manager.h"
#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "content/scripts/lua_helper.h"
#include "content/tables/res_table_container.h"
#include "core/app/app_data.h"
#include "core/app/init_behaviour.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_msg_def.h"
#include "core/settings/config_util.h"
#include "core/time/time_manager.h"
#include "engine/scene/signal.h"
#include "features/guide/guide_manager.h"
#include "launch/loading/load_ui_mgr.h"
#include "launch/loading/loading.h"
#include "launch/unzip_hint.h"
#include "launch/update/resource_update_manager.h"
#include "net/http/http_behaviour.h"
#include "net/http/request_names.h"
#include "net/http/rsa_decoder.h"
#include "proto/session.pb.h"
#include "ui/modules/module_manager.h"
#include "ui/overlays/hint_ui_layer.h"
#include "ui/overlays/message_manager.h"
#include "ui/overlays/money_banner.h"
#include "ui/roots/root_manager.h"

namespace brenix {
namespace {

const RegisterComponent<Launcher> kRegistered;

enum class Presence { Online = 1, Quitting = 2 };

constexpr double kQuitReportSeconds = 1;
constexpr int kDefaultReloadMinutes = 10;
constexpr double kSecondsInAMinute = 60;

struct LastCreated {
  Handle<Launcher> launcher;
};

Signal Report(Presence presence) {
  RecordOnlineReq request;
  request.set_type(static_cast<int>(presence));
  const Signal ended;
  HttpBehaviour::instance().InfoHttpRequest<RecordOnlineResp>(RequestName::kRecordOnline, request, ended, false, false,
                                                              ended);
  return ended;
}

// A script's failing exit hook must not leave the relaunch half done.
template <class... Managers>
void ClearInOrder() {
  (RunLogged([] { Managers::instance().Clear(); }), ...);
}

}  // namespace

Handle<Launcher>& Launcher::Instance() { return Shared<LastCreated>().launcher; }

void Launcher::OnQuit() {
  if (!std::exchange(onRecordOnline_, false)) return;
  Application::Current().DelayExit([ended = Report(Presence::Quitting)] { return ended.IsRaised(); },
                                   kQuitReportSeconds);
}

void Launcher::OnDestroy() {
  for (const auto& [message, handler] : RunningHandlers()) MsgCenter::Unsubscribe(message, handler);
  MsgCenter::Unsubscribe(SysMsgDef::notify_TapToUpdate, Bind<&Launcher::OnTapToUpdate>(this));
  scriptEnv_ = {};
}

std::vector<std::pair<int, MsgAction>> Launcher::RunningHandlers() {
  return {{SysMsgDef::Notify_ReLaunch, Bind<&Launcher::DoRelaunch>(this)},
          {SysMsgDef::Notify_RecordOnline, Bind<&Launcher::OnRecordOnline>(this)},
          {SysMsgDef::Notify_SessionExpired, Bind<&Launcher::Logout>(this)},
          {SysMsgDef::Notify_LocalizeChanged, Bind<&Launcher::LocalizeChanged>(this)}};
}

void Launcher::DoRelaunch(const Value&) {
  ClearInOrder<ResTableContainer, MsgCenter, RootManager, ConfigUtil, Loading, MessageManager, ResourceUpdateManager,
               HttpBehaviour, AppData, TimeManager, MoneyBanner, HintUILayer, RSADecoder, InitBehaviour, LoadUIMgr,
               LuaHelper, ModuleManager, AudioManager, GuideManager, ObjectCache, ResManager>();
  AppData::instance().IsLogined = false;
  StartRoutine(Launch());
}

void Launcher::OnRecordOnline(const Value&) {
  Report(Presence::Online);
  onRecordOnline_ = true;
}

void Launcher::Logout(const Value&) {
  onRecordOnline_ = false;
  AppData::instance().IsLogined = false;
}

void Launcher::LocalizeChanged(const Value&) {
  hintItem_ = UnzipHint::Load().ChooseHints();
  HttpBehaviour::instance().SetHintItem(hintItem_);
  MsgCenter::Broadcast(SysMsgDef::Notify_Hint, hintItem_);
}

void Launcher::DoResume(bool focus) {
  const double now = GetClock().RealTime();
  const std::optional<double> leftAt = std::exchange(backgroundTime_, focus ? std::nullopt : std::optional(now));
  if (focus) {
    if (!leftAt) return;
    const int minutes = ConfigUtil::instance().loadIntValue("ReloadTimeAfterBackground", kDefaultReloadMinutes);
    if (now - *leftAt > minutes * kSecondsInAMinute) MsgCenter::Broadcast(SysMsgDef::Notify_Reload);
  }
  MsgCenter::Broadcast(SysMsgDef::Notify_ApplicationFocus, focus);
}

}  // namespace brenix
