// The launcher's start-up, from an empty screen to "launcher.lua".
#include <cstdlib>

#include "content/bundles/res_manager.h"
#include "content/bundles/resource_settings.h"
#include "content/cache/object_cache.h"
#include "content/localisation/localization_helper.h"
#include "content/scripts/lua_helper.h"
#include "core/app/app_data.h"
#include "core/app/init_behaviour.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_delegate.h"
#include "core/messages/sys_msg_def.h"
#include "core/settings/config_util.h"
#include "core/time/time_manager.h"
#include "engine/assets/built_in.h"
#include "engine/base/scope_exit.h"
#include "engine/platform/device.h"
#include "engine/scene/signal.h"
#include "engine/ui/canvas.h"
#include "launch/launcher.h"
#include "launch/loading/load_ui_mgr.h"
#include "launch/loading/loading.h"
#include "launch/unzip_hint.h"
#include "launch/update/resource_progress_view_helper.h"
#include "launch/update/resource_update_manager.h"
#include "net/http/http_behaviour.h"
#include "net/http/request_names.h"
#include "net/http/rsa_decoder.h"
#include "net/http/www_adapter.h"
#include "net/sdk/sdk_helper.h"
#include "proto/envelope.pb.h"
#include "proto/update.pb.h"
#include "ui/overlays/hint_ui_layer.h"
#include "ui/overlays/marquee.h"
#include "ui/overlays/message_manager.h"
#include "ui/overlays/money_banner.h"
#include "ui/roots/root_manager.h"
#include "widgets/ui_raycaster.h"

namespace brenix {
namespace {

constexpr int kAttemptsBeforeWarning = 6;
constexpr double kSecondsBeforeAskingAgain = 1;
constexpr int kDefaultTimeout = 5;
constexpr int kDefaultCheckTimeout = 60;

void DestroyIfPresent(const char* name) {
  if (SceneObject* object = SceneObject::Find(name)) object->DestroyNow();
}

Canvas& CreateCanvas(const char* name) {
  Canvas& canvas = CreateScaledCanvas(name, "UILayer");
  canvas.Owner().AddComponent<UIRaycaster>();
  return canvas;
}

void InstallNativeHooks() {
  SDKHelper& sdk = SDKHelper::instance();
  sdk.init();
  SysDelegate& hooks = SysDelegate::Current();
  hooks.showWarning = Bind<&SDKHelper::ShowWarning>(&sdk);
  hooks.showLoading = Bind<&SDKHelper::ShowLoading>(&sdk);
  hooks.wwwPost = Bind<&WWWAdapter::WWWPost>();
}

void LoadLocalHttpParam() {
  std::string server = Config::Builtin().Text("server").value_or("");
  if (server.empty()) Fail("the built-in \"config\" names no \"server\"");
  HttpBehaviour::instance().SetServerURL(std::move(server));
}

void LoadHttpParam() {
  const ConfigUtil& config = ConfigUtil::instance();
  HttpBehaviour& http = HttpBehaviour::instance();
  http.SetServerURL(config.loadValue<std::string>("server", ""));
  http.SetTimeOutSec(config.loadIntValue("timeout", kDefaultTimeout));
  http.SetCheckResourceTimeout(config.loadIntValue("checkresourceTimeout", kDefaultCheckTimeout));
}

// Whether the channel shows a warning for it, and so has made the player wait already.
bool ComesWithWarning(int action) {
  return action != 0 && action != ExceptionDesp::Action_WrongUnionAuthority &&
         action != ExceptionDesp::Action_CloseUnionModule;
}

// A caching job that outlasted a relaunch has loaded some, which would hide the updated files.
void UnloadOldContent() {
  ObjectCache::instance().Clear();
  ResManager::instance().Clear();
}

Routine InitConfig() {
  co_await ResManager::instance().Init();
  if (!ResManager::instance().Initialized()) Fail("its content cannot be read; the start screen can repair it");
  const Signal loaded;
  ConfigUtil::instance().init(loaded);
  co_await loaded.Raised();
}

Routine InitLoading() {
  const bool IsNoHint = ConfigUtil::instance().loadBoolValue("noHint", false);
  if (!IsNoHint) co_await MessageManager::instance().init();
  const Signal ready;
  Loading::instance().init(ready);
  co_await ready.Raised();
}

}  // namespace

// Nothing can be played when the framework itself fails to start. An error in the scripts is only logged.
Routine Launcher::Launch() {
  try {
    co_await DoInit();
    co_await InitOther();
  } catch (const std::exception& error) {
    Log::Error("The game cannot start: {}", error.what());
    co_return Application::Current().RequestQuit(EXIT_FAILURE);
  }
  HandOver();
}

Routine Launcher::DoInit() {
  Device::Current().SetKeepsScreenAwake(true);
  DestroyIfPresent("Canvas");
  BuiltIn::Instantiate("Prefabs/start", {.parent = &CreateCanvas("Canvas").GetTransform(), .name = "start"});
  DestroyIfPresent("UIRoot");
  InstallNativeHooks();
  InitHttpConfig();
  LoadLocalHttpParam();
  co_await ConnectServer();
}

void Launcher::InitHttpConfig() {
  hintItem_ = UnzipHint::Load().ChooseHints();
  const SDKHelper& sdk = SDKHelper::instance();
  HttpBehaviour& http = HttpBehaviour::instance();
  http.udid = sdk.udid();
  http.zoneTag = sdk.zoneTag();
  http.channel = sdk.channel();
  http.platform = sdk.platform();
  http.idfa = sdk.idfa();
  http.imei = sdk.imei();
  http.androidid = sdk.androidid();
  http.os = sdk.os();
  http.device = sdk.device();
  http.SetHintItem(hintItem_);
  http.SetLanguage(LocalizationHelper::instance().Language());
}

Routine Launcher::ConnectServer() {
  HttpBehaviour::instance().SetIsServerConnected(false);
  HttpBehaviour::instance().SetIsConnecting(true);
  const ScopeExit connected([] {
    if (HttpBehaviour* http = HttpBehaviour::Existing()) http->SetIsConnecting(false);
  });
  for (int attempts = 1;; ++attempts) {
    const Signal ended;
    HttpBehaviour::instance().ConnectServer(ended);
    // At least a frame, in which a new start screen gets ready for its message.
    co_await NextFrame();
    co_await ended.Raised();
    SDKHelper::instance().LogEventBySDK(SDKHelper::EVENT_OPEN_GAME);
    if (HttpBehaviour::instance().IsServerConnected()) break;
    if (attempts % kAttemptsBeforeWarning != 0) {
      co_await NextFrame();
      continue;
    }
    const Signal pressed;
    SysDelegate::Current().showWarning(hintItem_->netError, hintItem_->netErrorDesp, hintItem_->sure, pressed);
    co_await pressed.Raised();
  }
  MoneyBanner::instance();
  Marquee::instance();
}

Routine Launcher::InitOther() {
  MsgCenter::Subscribe(SysMsgDef::notify_TapToUpdate, Bind<&Launcher::OnTapToUpdate>(this));
  tapped_ = false;
  MsgCenter::Broadcast(SysMsgDef::Notify_HasUpdate);
  co_await Until([this] { return tapped_; });

  const auto noUpdate = std::make_shared<bool>();
  co_await IsRemoteNoUpdate(noUpdate);
  if (!*noUpdate) co_await UpdateContent();

  co_await InitConfig();
  co_await InitLoading();
  const Signal keyFetched;
  RSADecoder::instance().CheckRSAKey(keyFetched);
  co_await keyFetched.Raised();

  LoadHttpParam();
  InitBehaviour::instance().init();
  LoadUIMgr::instance().init();
  HintUILayer::instance().init();
  co_await ResManager::instance().InitLoadLua();
}

Routine Launcher::AskUntilAnswered(Question ask) {
  for (;;) {
    const Signal answered;
    const auto action = std::make_shared<std::optional<int>>();
    ask(answered, [action](int serverAction) { *action = serverAction; });
    co_await Until([=] { return answered.IsRaised() || *action; });
    if (answered.IsRaised()) co_return;

    // The application is on its way out.
    if (*action == ExceptionDesp::Action_Quit) co_await Until([] { return false; });
    if (!ComesWithWarning(**action)) co_await Seconds(kSecondsBeforeAskingAgain);
    if (*action == ExceptionDesp::Action_Logout || *action == ExceptionDesp::Action_Relaunch) co_await ConnectServer();
  }
}

Routine Launcher::IsRemoteNoUpdate(std::shared_ptr<bool> noUpdate) {
  return AskUntilAnswered([noUpdate](ActionDelegate onAnswered, OnRequestFailed onFailed) {
    const auto onReply = [=](const CheckSmallGameEnableDownloadResp& reply) {
      *noUpdate = reply.enabled();
      onAnswered();
    };
    HttpBehaviour::instance().HttpRequest<CheckSmallGameEnableDownloadResp>(
        RequestName::kIsSmallGame, CheckSmallGameEnableDownloadReq(), onReply, false, true, onFailed);
  });
}

Routine Launcher::UpdateContent() {
  // Before the manager, whose first messages are for the panel.
  const Handle panel = ResourceProgressViewHelper::Create().Owner();
  if (ResourceSettings::LoadFromBundle) {
    SDKHelper::instance().LogEventBySDK(SDKHelper::EVENT_CHECKUPDATE);
    co_await AskUntilAnswered([](ActionDelegate onAnswered, OnRequestFailed onFailed) {
      const auto onFinished = [onAnswered](bool hasDownloaded) {
        if (hasDownloaded) UnloadOldContent();
        onAnswered();
      };
      ResourceUpdateManager::instance().checkUpdateResources(onFinished, onFailed);
    });
    SDKHelper::instance().LogEventBySDK(SDKHelper::EVENT_UPDATE_FINISHED);
  }
  HttpBehaviour::instance().SetVersion(ResourceUpdateManager::instance().checkVersion());
  ResourceUpdateManager::instance().Owner().DestroyNow();
  if (panel) panel->DestroyNow();
}

void Launcher::HandOver() {
  AppData::instance().init();
  RunLogged([] { TimeManager::instance().init(); });
  for (const auto& [message, handler] : RunningHandlers()) MsgCenter::Subscribe(message, handler);
  MsgCenter::Broadcast(SysMsgDef::Notify_Hint, hintItem_);

  scriptEnv_ = ScriptEnvironment(*this);
  LuaHelper::instance().Init();
  if (scriptEnv_.Run("launcher.lua", "launcher")) scriptEnv_.Call("DoInit");
}

}  // namespace brenix
