/*
 * Takes a request from the queue through encryption, transfer and decoding to a reply, a retry or
 * a failure. Requests wait in DoHttpRequest until the channel is idle, pass the session test in
 * DoRequestServer and are sent by DoRequest, whose Outcome Conclude sorts by its code.
 * `isInRequest_` stays set until the wrapped `onResponse` runs, so a path that ends a queued
 * request must go through Complete, or the channel stays busy. A retry keeps the flag and sends
 * `lastRec_` again. A caller of DoRequest itself goes past the queue, the flag and `lastRec_`.
 */
#include "net/http/http_adapter.h"

#include "content/localisation/lan_hint_item.h"
#include "core/app/app_data.h"
#include "core/flag_text.h"
#include "core/messages/abstract_www_adapter.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_delegate.h"
#include "core/time/time_manager.h"
#include "core/time/time_texts.h"
#include "core/upcalls.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "net/http/request_names.h"
#include "net/http/wire_format.h"
#include "net/sdk/sdk_helper.h"

namespace brenix {
namespace {

constexpr const char* kContentType = "application/x-protobuf";
constexpr const char* kUnionClosedTextKey = "1102";
constexpr int kPlainHint = 0;
constexpr int kNoAction = 0;

const RegisterComponent<HttpAdapter> kRegistered;

// The launcher repeats these two itself, so their failures bring no warning and no action.
bool IsHandshake(const std::string& name) {
  return name == RequestName::kFirstConnect || name == RequestName::kGetRsaKey;
}

std::string TextOfCode(int code) { return Upcalls::Current().translate(std::to_string(code)); }

void ApplyDataAndVersions(const auto& envelope) {
  for (const DataItem& item : envelope.datas()) ApplyDataItem(item);
  AppData::instance().Version = envelope.version();
  AppData::instance().SysTblVersion = envelope.systblversion();
}

void ApplyServerTime(const auto& envelope) {
  if (envelope.has_servertime()) TimeManager::instance().SetServerTime(envelope.servertime());
}

// A caller's failing callback must not keep the channel from tidying up.
void Complete(const LastRec& request, bool error, const std::optional<std::string>& reply) {
  RunLogged([&] { request.onResponse(error, reply); });
}

// The response callback comes first because it frees the channel; `onFailed` then finds it idle
// and may ask for a new request.
void FailNow(const LastRec& request, int action = kNoAction) {
  Complete(request, /*error=*/true, std::nullopt);
  request.onFailed(action);
}

// What the button of the server's warning does.
ActionDelegate EffectOf(int action) {
  const auto broadcast = [](int msg) { return [msg] { MsgCenter::Broadcast(msg); }; };
  switch (action) {
    case ExceptionDesp::Action_Logout: return broadcast(SysMsgDef::Notify_SessionExpired);
    case ExceptionDesp::Action_Quit: return [] { Application::Current().RequestQuit(); };
    case ExceptionDesp::Action_ReturnHome: return broadcast(SysMsgDef::Notify_ReturnHome);
    case ExceptionDesp::Action_Relaunch: return broadcast(SysMsgDef::Notify_ReLaunch);
    default: return nullptr;
  }
}

// The button's action has the only other share in `pressed`, so the count tells when the warning has let go of it.
Routine WatchWarning(std::shared_ptr<bool> pressed, ActionDelegate onLost) {
  while (!*pressed && pressed.use_count() > 1) co_await NextFrame();
  if (!*pressed) onLost();
}

}  // namespace

void ApplyDataItem(const DataItem& item) {
  // An item without data is passed on as no value rather than as an empty text, so that the two
  // stay distinct.
  const std::optional<std::string> data = item.has_data() ? std::optional(item.data()) : std::nullopt;
  AppData::instance().updateValue(item.key(), data, item.optype(), item.version());
}

// The defaults describe a failed transfer: a bare `Outcome()` stands for a timeout, and `{}` for a
// reply that `canRead` refuses.
struct HttpAdapter::Outcome {
  bool succeeded = false;
  std::optional<std::string> reply;
  int code = kTransferFailed;
  int action = kNoAction;
  std::string text;
};

void HttpAdapter::Request(std::string url, std::string request, OnServerResponse onResponse, bool showLoading,
                          bool retry) {
  StartRoutine(
      DoHttpRequest({.url = std::move(url), .req = std::move(request), .showloading = showLoading, .needRetry = retry},
                    std::move(onResponse)));
}

Routine HttpAdapter::DoHttpRequest(LastRec request, OnServerResponse onResponse) {
  while (isInRequest_ || IsConnecting) co_await NextFrame();
  // Nothing suspends between the test above and this line, so when several routines wait, one
  // takes the channel and the others go on waiting.
  isInRequest_ = true;
  request.onResponse = WhileAlive(this, [this, onResponse](bool, const std::optional<std::string>& reply) {
    // Cleared before the callback, so that a request made from inside it does not wait for its own
    // predecessor.
    isInRequest_ = false;
    // An ordinary failure brings no value and stays silent here, while a failed "getRSAKey" brings
    // an empty text and does reach the caller.
    if (reply) onResponse(*reply);
  });
  DoRequestServer(std::move(request), /*isRetrying=*/false);
}

void HttpAdapter::DoRequestServer(LastRec request, bool isRetrying) {
  // Copied into the record now, because TakeHeaders clears the channel's two fields and a retry
  // needs the values again.
  request.guiding = guiding;
  request.guideId = guideId;
  if (request.needRetry) lastRec_ = request;
  if (request.url != RequestName::kFirstConnect && !IsServerConnected) {
    Log::Error("server not connected");
    return FailNow(request);
  }
  // The key is read at each sending, so a retry after a reconnect is encrypted with the key of the
  // new session.
  StartRoutine(DoRequest(std::move(request), symKey, symKey, nullptr, isRetrying));
}

void HttpAdapter::Retry() {
  if (!lastRec_ || lastRec_->url == RequestName::kFirstConnect) return;
  // A warning of the system's own outlasts a relaunch, and its retry must wait for the new session too.
  if (IsConnecting) {
    StartRoutine(RetryNextFrame());
    return;
  }
  // DoRequestServer copies these from the channel into the record. Without putting them back, the
  // retry would go out with the cleared values.
  guiding = lastRec_->guiding;
  guideId = lastRec_->guideId;
  DoRequestServer(*lastRec_, /*isRetrying=*/true);
}

Routine HttpAdapter::RetryNextFrame() {
  co_await NextFrame();
  Retry();
}

Routine HttpAdapter::DoRequest(LastRec request, WireKey erkey, WireKey drkey, progressDelegate progress,
                               bool isRetrying) {
  std::shared_ptr<AbstractWWWAdapter> transfer;
  // Runs on every way out, also when the coroutine is destroyed while it waits for a frame.
  const ScopeExit dispose([&transfer] {
    if (transfer) transfer->Dispose();
  });
  try {
    SetIndicator(request, true);
    const HttpHeaders headers = TakeHeaders(request, isRetrying);
    transfer = SysDelegate::Current().wwwPost(serverURL, EncodeRequest(request.req, erkey), headers);
  } catch (const std::exception& error) {
    HandleFailureToSend(request, error);
    co_return;
  }

  const double start = GetClock().RealTime();
  bool waited = false;
  while (transfer && !transfer->isDone()) {
    if (HasTimedOut(request.url, GetClock().RealTime() - start)) {
      // Emptying the pointer keeps the guard above from disposing of the transfer twice, and makes
      // the lines after the loop conclude with a failed Outcome.
      std::exchange(transfer, nullptr)->Dispose();
      break;
    }
    progress(transfer->progress());
    waited = true;
    co_await NextFrame();
  }
  // A retry that fails in its first step must not start the next one from inside itself.
  Conclude(request, transfer ? ReadReply(*transfer, request, drkey) : Outcome(), waited || !isRetrying);
}

HttpHeaders HttpAdapter::TakeHeaders(const LastRec& request, bool isRetrying) {
  std::string timestamp = timeStamp_;
  if (!isRetrying) {
    const auto sinceStart = static_cast<int64_t>(GetClock().RealTime() * kMillisecondsPerSecond);
    // After 12.5 seconds this gives "12500". The detour through 64 bits keeps the conversion from
    // floating point in range; past 2147483647 ms, almost 25 days, the narrowing wraps to negative
    // numbers.
    timestamp = std::to_string(static_cast<int32_t>(sinceStart));
    // Only a request that can be sent again keeps its stamp. The handshake goes past the queue, and must not take the
    // place of the one that a pending retry repeats.
    if (request.needRetry) timeStamp_ = timestamp;
  }
  HttpHeaders headers = {
      {"Session", cookie},
      {"Accept", kContentType},
      {"Content-Type", kContentType},
      {"URL", request.url},
      {"Retry", FlagText(isRetrying)},
      {"Timestamp", timestamp},
      {"lan", language},
      {"ResVersion", std::to_string(AppData::instance().Version)},
      {"SysTblVersion", std::to_string(AppData::instance().SysTblVersion)},
  };
  if (!version.empty()) headers.emplace_back("version", version);
  // Reading and clearing in one step ties the two values to this request; the next one sends false
  // and 0 unless they are set again.
  headers.emplace_back("guiding", FlagText(std::exchange(guiding, false)));
  headers.emplace_back("guideId", std::to_string(std::exchange(guideId, 0)));
  SDKHelper* sdk = SDKHelper::Existing();
  if (sdk && sdk->IsInited() && !sdk->GoogleADs().empty()) headers.emplace_back("googleParam", sdk->GoogleADs());
  return headers;
}

// With the default limits of 5 and 30, a request that has run for 6 seconds is given up, but a
// resource check goes on until it has passed 30. The comparison is strict, so exactly 5 seconds is
// still in time.
bool HttpAdapter::HasTimedOut(const std::string& name, double elapsed) const {
  return elapsed > CHECKRESOURCE_TIMEOUT ||
         (elapsed > TIME_OUT_SEC && !EqualsIgnoringCase(name, RequestName::kCheckResource));
}

HttpAdapter::Outcome HttpAdapter::ReadReply(const AbstractWWWAdapter& transfer, const LastRec& request,
                                            const WireKey& key) {
  if (const std::optional<std::string> error = transfer.error()) return {.code = CodeOfTransferError(*error)};
  const DecodedReply decoded = DecodeReply(transfer.bytes(), key);

  if (const auto* success = std::get_if<HttpResp>(&decoded)) {
    // Tested before anything is applied, so a refused reply leaves the data, the versions and the
    // server time as they were.
    if (request.canRead && !request.canRead(success->resp())) return {};
    ApplyDataAndVersions(*success);
    ApplyServerTime(*success);
    // A success without a body yields no value, which differs from an empty body: Conclude reports
    // the first through `onFailed`.
    return {.succeeded = true, .reply = success->has_resp() ? std::optional(success->resp()) : std::nullopt};
  }
  if (const auto* error = std::get_if<ExceptionDesp>(&decoded)) {
    // An error reply carries data and time as well, and they count even though the request itself
    // failed.
    ApplyServerTime(*error);
    ApplyDataAndVersions(*error);
    return {.code = error->code(), .action = error->action(), .text = error->desp()};
  }
  return {.code = std::get<int>(decoded)};
}

void HttpAdapter::Conclude(const LastRec& request, const Outcome& outcome, bool mayRetryAtOnce) {
  if (outcome.succeeded || IsHandshake(request.url)) {
    // A failed handshake becomes an empty text so that its callback still runs. A success keeps
    // its reply as it is, even when that holds no value.
    const std::optional<std::string> reply = outcome.succeeded ? outcome.reply : std::string();
    Complete(request, !outcome.succeeded, reply);
    SetIndicator(request, false);
    // Reached by a success without a body, whose response callback had nothing to hand on; this
    // way its caller still hears of the end.
    if (!reply) request.onFailed(kNoAction);
    return;
  }
  SetIndicator(request, false);
  // The order matters: codes from `kFirstServerCode` up are the server's, the positive ones below
  // it are transport failures, and 0 or less fails without a warning.
  if (outcome.code >= kFirstServerCode) return HandleServerError(request, outcome);
  if (outcome.code > 0) return HandleTransportError(request, outcome.code, mayRetryAtOnce);
  Log::Error("The server refused \"{}\" with the code {}, which is none of its own", request.url, outcome.code);
  FailNow(request);
}

void HttpAdapter::HandleFailureToSend(const LastRec& request, const std::exception& error) {
  Log::Info("{} | while sending \"{}\"", error.what(), request.url);
  // Only "firstConnect" takes the silent way here. A "getRSAKey" that cannot be sent does warn the
  // player.
  if (request.url == RequestName::kFirstConnect) return Conclude(request, {}, /*mayRetryAtOnce=*/false);
  SetIndicator(request, false);
  FailAfterWarning(request, Hints().netErrorDesp, kNoAction, [] {});
}

void HttpAdapter::HandleTransportError(const LastRec& request, int code, bool mayRetryAtOnce) {
  // The handle lets a button pressed after the adapter is gone do nothing. The frame number is
  // kept because the warning may call back at once: in the same frame a barred retry is put off,
  // in a later one it can start directly.
  const ActionDelegate retry = [self = Handle(this), mayRetryAtOnce, frame = GetClock().FrameCount()] {
    if (!self) return;
    if (mayRetryAtOnce || GetClock().FrameCount() != frame) return self->Retry();
    self->StartRoutine(self->RetryNextFrame());
  };
  if (IsBackThread || !SysDelegate::Current().showWarning) {
    if (!IsBackThread) RunLogged([code] { Log::Info("{}", TextOfCode(code)); });
    // A retryable request goes round again without asking and with no count of attempts, and holds
    // the channel until it has ended.
    request.needRetry ? retry() : FailNow(request);
  } else if (request.needRetry) {
    // Nothing completes the request while the question is open, so the queue waits until a retry
    // has ended it or the warning is gone.
    Warn(Hints().netErrorDesp, Hints().retry, retry, [request] { FailNow(request); });
  } else {
    FailAfterWarning(request, Hints().netErrorDesp, kNoAction, nullptr);
  }
}

void HttpAdapter::HandleServerError(const LastRec& request, const Outcome& outcome) {
  // These two actions take effect without waiting for the player, and the caller is told at once.
  if (outcome.action == ExceptionDesp::Action_WrongUnionAuthority) {
    MsgCenter::Broadcast(SysMsgDef::Notify_WrongUnionAuthority);
    return FailNow(request, outcome.action);
  }
  if (outcome.action == ExceptionDesp::Action_CloseUnionModule) {
    RunLogged([] { Upcalls::Current().showHint(Upcalls::Current().translate(kUnionClosedTextKey), kPlainHint); });
    MsgCenter::Broadcast(SysMsgDef::Notify_ReturnHome);
    return FailNow(request, outcome.action);
  }
  std::string text = outcome.text;
  // A failing translation is logged and leaves the text empty; the warning still appears.
  if (text.empty()) RunLogged([&] { text = TextOfCode(outcome.code); });
  FailAfterWarning(request, text, outcome.action, EffectOf(outcome.action));
}

// The channel is idle again at once; only the effect and the failure callback wait for the player.
void HttpAdapter::FailAfterWarning(const LastRec& request, const std::string& text, int action, ActionDelegate effect) {
  if (!SysDelegate::Current().showWarning) {
    effect();
    return FailNow(request, action);
  }
  if (request.onFailed) {
    // Serves both ways out of the warning, so the caller gets the same action whether the button
    // was pressed or not. Only the button also brings the effect.
    const auto report = [onFailed = request.onFailed, action] { onFailed(action); };
    const auto confirm = [effect, report] {
      effect();
      report();
    };
    Warn(text, Hints().sure, confirm, report);
  } else {
    Warn(text, Hints().sure, effect, nullptr);
  }
  // Frees the channel while the warning may still be on screen, and passes no reply, so the
  // caller's success callback does not run.
  Complete(request, /*error=*/true, std::nullopt);
}

// At most one of the two callbacks runs, once: `onLost` when the warning goes away without its button being pressed.
void HttpAdapter::Warn(const std::string& text, const std::string& button, ActionDelegate onPressed,
                       ActionDelegate onLost) {
  ActionDelegate action;
  if (onPressed) {
    auto pressed = std::make_shared<bool>(false);
    action = [pressed, onPressed] {
      // The flag is set before the callback runs, so a second press does nothing.
      if (!std::exchange(*pressed, true)) onPressed();
    };
    // The action must already hold its share when the watcher starts, or the count would be 1 and
    // the warning would be taken for lost. If showing it fails, the action is dropped and `onLost`
    // runs.
    if (onLost) StartRoutine(WatchWarning(std::move(pressed), std::move(onLost)));
  }
  RunLogged([&] { SysDelegate::Current().showWarning(Hints().netError, text, button, std::move(action)); });
}

void HttpAdapter::SetIndicator(const LastRec& request, bool shown) const {
  if (!request.showloading || IsBackThread) return;
  RunLogged(shown ? SysDelegate::Current().showLoading : SysDelegate::Current().hideLoading);
}

LanHintItem HttpAdapter::Hints() const { return hintItem ? *hintItem : LanHintItem(); }

}  // namespace brenix
