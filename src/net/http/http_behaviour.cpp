/*
 * Spreads requests over three channels and opens the session that they share. Each channel has its
 * own queue, so a slow request on one does not hold up the others, while settings and session
 * state are written to them through SetOnChannels. DoConnectServer marks the session as closed,
 * draws new secrets, gives the channels the new key and sends the signed request past the queue.
 * Only AcceptSession opens the session again, once the reply has echoed the IV kept in `symIV_`.
 */
#include "net/http/http_behaviour.h"

#include "content/localisation/localization_helper.h"
#include "core/messages/msg_center.h"
#include "core/settings/config.h"
#include "engine/base/random.h"
#include "net/http/request_names.h"
#include "proto/envelope.pb.h"
#include "proto/session.pb.h"

namespace brenix {
namespace {

const RegisterComponent<HttpBehaviour> kRegistered;

void RequestWithHolders(HttpAdapter& channel, std::string url, const LuaHttpParam& request, OnHttpResponse onResponse,
                        bool showLoading, bool retry) {
  // Missing bytes are sent as an empty body, and the reply is wrapped in a new holder before the
  // caller sees it.
  const auto wrap = [onResponse](const std::string& reply) { onResponse(LuaHttpParam::CreateHttpParam(reply)); };
  channel.Request(std::move(url), request.bytes.value_or(""), wrap, showLoading, retry);
}

}  // namespace

std::shared_ptr<LuaHttpParam> LuaHttpParam::CreateHttpParam(std::optional<std::string> bytes) {
  auto param = std::make_shared<LuaHttpParam>();
  param->bytes = std::move(bytes);
  return param;
}

void HttpBehaviour::AfterAwake() {
  http_ = Owner().AddComponent<HttpAdapter>();
  infoHttp_ = Owner().AddComponent<HttpAdapter>();
  gameHttp_ = Owner().AddComponent<HttpAdapter>();
  // Makes this channel run without a busy indicator and repeat failed transfers without asking the
  // player.
  infoHttp_->IsBackThread = true;
  MsgCenter::Subscribe(SysMsgDef::Notify_LanguageChanged, Bind<&HttpBehaviour::OnLanguageChanged>(this));
}

void HttpBehaviour::OnDestroy() {
  MsgCenter::Unsubscribe(SysMsgDef::Notify_LanguageChanged, Bind<&HttpBehaviour::OnLanguageChanged>(this));
}

// The message's own value is ignored; the language is read from LocalizationHelper.
void HttpBehaviour::OnLanguageChanged(const Value&) { SetLanguage(LocalizationHelper::instance().Language()); }

void HttpBehaviour::Request(std::string url, std::string request, OnServerResponse onResponse, bool showLoading,
                            bool retry) {
  http_->Request(std::move(url), std::move(request), std::move(onResponse), showLoading, retry);
}

void HttpBehaviour::InfoRequest(std::string url, std::string request, OnServerResponse onResponse, bool showLoading,
                                bool retry) {
  infoHttp_->Request(std::move(url), std::move(request), std::move(onResponse), showLoading, retry);
}

void HttpBehaviour::HttpRequest(std::string url, const LuaHttpParam& request, OnHttpResponse onResponse,
                                bool showLoading, bool retry) {
  RequestWithHolders(*http_, std::move(url), request, std::move(onResponse), showLoading, retry);
}

void HttpBehaviour::InfoHttpRequest(std::string url, const LuaHttpParam& request, OnHttpResponse onResponse,
                                    bool showLoading, bool retry) {
  RequestWithHolders(*infoHttp_, std::move(url), request, std::move(onResponse), showLoading, retry);
}

void HttpBehaviour::GameHttpRequest(std::string url, const LuaHttpParam& request, OnHttpResponse onResponse,
                                    bool showLoading, bool retry) {
  RequestWithHolders(*gameHttp_, std::move(url), request, std::move(onResponse), showLoading, retry);
}

void HttpBehaviour::CheckData(std::string url, const std::vector<std::string>& clsNames, ActionDelegate onFinished) {
  CheckValueReq request;
  for (const std::string& name : clsNames) request.add_clsnames(name);
  // All items are applied before `onFinished`, so it can rely on the new values. No failure
  // callback is passed along, so a check that fails for good does not call it.
  const auto apply = [onFinished](const CheckValueResp& reply) {
    for (const DataItem& item : reply.datas()) ApplyDataItem(item);
    onFinished();
  };
  GameHttpRequest<CheckValueResp>(std::move(url), request, apply, /*showLoading=*/true, /*retry=*/true);
}

void HttpBehaviour::ConnectServer(ServerConnnectResp onResponse) {
  StartRoutine(DoConnectServer(std::move(onResponse)));
}

Routine HttpBehaviour::DoConnectServer(ServerConnnectResp onResponse) {
  // From here on DoRequestServer refuses requests, unless the channel's `IsConnecting` makes them
  // wait in the queue instead.
  SetIsServerConnected(false);
  HandshakeSettings settings;
  // A missing text is logged and reported as a failed connect before any secret is drawn or
  // anything is sent.
  if (!RunLogged([&settings] { settings = HandshakeSettings::From(Config::Builtin()); })) {
    onResponse(false);
    co_return;
  }

  ConnectReq request = DescribeDevice();
  const SessionSecrets secrets =
      DeriveSessionSecrets(settings, request.uniqueidentifier(), Random::Range(0, kSessionNumberBound),
                           Random::Range(0, kSessionNumberBound));
  // Set before the reply is there, which does no harm to queued requests: the session test keeps
  // new ones back until AcceptSession has run.
  SetOnChannels(&HttpAdapter::symKey, secrets.symKey);
  symIV_ = secrets.symIV;
  SignConnectRequest(request, settings, secrets);

  // Each connect keeps its own number. If a second starts while the first is under way, they hold
  // 1 and 2, and the first one's late reply finds 2 in the counter and reports false.
  const auto finish = [this, onResponse, attempt = ++connectAttempts_](bool, const std::optional<std::string>& reply) {
    // A later connect has drawn other secrets, and only its own reply may change the session that it opens.
    if (attempt != connectAttempts_) return onResponse(false);
    if (reply && !reply->empty()) AcceptSession(*reply);
    // Reports the state of the session and not the mere arrival of a reply: an empty, unreadable
    // or wrongly echoed one leaves it closed and gives false.
    onResponse(IsServerConnected());
  };
  // The two directions use different keys. The request needs one that the server can derive
  // beforehand, and the session key travels inside its proof, so the reply can already use that.
  co_await http_->DoRequest({.url = RequestName::kFirstConnect, .req = SerializeMessage(request), .onResponse = finish},
                            settings.RequestKey(), secrets.symKey, nullptr, /*isRetrying=*/false);
}

ConnectReq HttpBehaviour::DescribeDevice() const {
  ConnectReq request;
  // The identifier goes into both secrets and the certificate, so the substitute has to be in the
  // request before they are derived from it.
  request.set_uniqueidentifier(udid.empty() ? "nullDeviceUniqueIdentifier" : udid);
  request.set_zonetag(zoneTag);
  request.set_channel(channel.value_or(""));
  request.set_platform(platform.value_or(""));
  request.set_idfa(idfa.value_or(""));
  request.set_imei(imei.value_or(""));
  request.set_androidid(androidid.value_or(""));
  request.set_os(os.value_or(""));
  request.set_device(device.value_or(""));
  return request;
}

void HttpBehaviour::AcceptSession(const std::string& reply) {
  const std::optional<ConnectResp> session = ParseMessage<ConnectResp>(reply);
  if (!session) return;
  // The server has to send back the IV of this very connect, which ties the reply to the secrets
  // drawn for it.
  const bool echoed = session->randombytes() == symIV_;
  // A wrong echo resets the cookie to "null" and leaves the session closed, whereas an unreadable
  // reply, caught above, does not touch the cookie.
  SetOnChannels(&HttpAdapter::cookie, echoed ? session->sessionid() : HttpAdapter::kNoSession);
  if (echoed) SetIsServerConnected(true);
}

// Reads the settings anew on each call, and fails when one of the texts is missing.
std::string HttpBehaviour::GenCertif(const std::string& identifier, const std::string& iv) const {
  return HandshakeSettings::From(Config::Builtin()).Certificate(identifier, iv);
}

void HttpBehaviour::CheckRASKey(MsgAction onFinished) {
  const auto report = [onFinished](const GetRSAKeyResp& reply) {
    // A failed transfer arrives here as an empty message, and is reported as an empty value
    // instead of a map with empty keys.
    if (reply.ByteSizeLong() == 0) return onFinished({});
    onFinished(ValueMap{{"privateKey", reply.privatekey()}, {"decryptKey", reply.decryptkey()}});
  };
  // The failure callback covers the ends that bring no reply, such as a missing session or a
  // success without a body.
  HttpRequest<GetRSAKeyResp>(RequestName::kGetRsaKey, GetRSAKeyReq(), report, /*showLoading=*/false, /*retry=*/false,
                             [onFinished](int) { onFinished({}); });
}

// The info and game channels share this address; `http_` keeps its own.
void HttpBehaviour::SetGameHttpServerURL(const std::string& url) {
  gameHttp_->serverURL = url;
  infoHttp_->serverURL = url;
}

void HttpBehaviour::SetTimeOutSec(int seconds) {
  timeOutSec_ = seconds;
  SetOnChannels(&HttpAdapter::TIME_OUT_SEC, seconds);
}

void HttpBehaviour::SetCheckResourceTimeout(int seconds) {
  checkResourceTimeout_ = seconds;
  SetOnChannels(&HttpAdapter::CHECKRESOURCE_TIMEOUT, seconds);
}

void HttpBehaviour::SetLanguage(std::optional<std::string> language) {
  // The optional itself is kept, while the channels get an empty text for a missing language.
  language_ = std::move(language);
  SetOnChannels(&HttpAdapter::language, language_.value_or(""));
}

void HttpBehaviour::SetVersion(const std::string& version) { SetOnChannels(&HttpAdapter::version, version); }

void HttpBehaviour::SetIsServerConnected(bool connected) { SetOnChannels(&HttpAdapter::IsServerConnected, connected); }

void HttpBehaviour::SetIsConnecting(bool connecting) { SetOnChannels(&HttpAdapter::IsConnecting, connecting); }

void HttpBehaviour::SetHintItem(const std::shared_ptr<LanHintItem>& hintItem) {
  SetOnChannels(&HttpAdapter::hintItem, hintItem);
}

}  // namespace brenix
