// How scripts and native code talk to the game server. It owns the three channels, hands them their settings and opens
// the session. A relaunch leaves all of that as it is, until the start-up sets it again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "net/http/handshake.h"
#include "net/http/http_adapter.h"

namespace brenix {

// Carries bytes between a script and a request.
class LuaHttpParam : public Object {
 public:
  static std::shared_ptr<LuaHttpParam> CreateHttpParam(std::optional<std::string> bytes = std::nullopt);

  std::optional<std::string> bytes;
};

class HttpBehaviour : public SingletonBehaviour<HttpBehaviour> {
 public:
  // The login server's channel, the game server's background channel and the game server's own.
  HttpAdapter& Http() const { return *http_; }
  HttpAdapter& InfoHttp() const { return *infoHttp_; }
  HttpAdapter& GameHttp() const { return *gameHttp_; }

  // `url` is the request's logical name. Callbacks run only on success.
  void Request(std::string url, std::string request, OnServerResponse onResponse, bool showLoading, bool retry);
  void InfoRequest(std::string url, std::string request, OnServerResponse onResponse, bool showLoading, bool retry);
  void HttpRequest(std::string url, const LuaHttpParam& request, OnHttpResponse onResponse, bool showLoading,
                   bool retry);
  void InfoHttpRequest(std::string url, const LuaHttpParam& request, OnHttpResponse onResponse, bool showLoading,
                       bool retry);
  void GameHttpRequest(std::string url, const LuaHttpParam& request, OnHttpResponse onResponse, bool showLoading,
                       bool retry);

  // The typed forms, with the arguments of HttpAdapter::HttpRequest:
  // `GameHttpRequest<CheckGuideResp>(name, request, onResponse, showLoading, retry[, onFailed])`.
  template <class RespT, class... Args>
  void HttpRequest(Args&&... args) {
    http_->HttpRequest<RespT>(std::forward<Args>(args)...);
  }
  template <class RespT, class... Args>
  void InfoHttpRequest(Args&&... args) {
    infoHttp_->HttpRequest<RespT>(std::forward<Args>(args)...);
  }
  template <class RespT, class... Args>
  void GameHttpRequest(Args&&... args) {
    gameHttp_->HttpRequest<RespT>(std::forward<Args>(args)...);
  }

  // Has the server send the current data items of these classes.
  void CheckData(std::string url, const std::vector<std::string>& clsNames, ActionDelegate onFinished);

  // Opens a new session with the login server. Every failure reaches the callback as false.
  void ConnectServer(ServerConnnectResp onResponse);
  // One request for the content key. The callback gets a map of "privateKey" and "decryptKey", or nothing.
  void CheckRASKey(MsgAction onFinished);
  std::string GenCertif(const std::string& identifier, const std::string& iv) const;

  // The login channel's address, and that of the other two.
  const std::string& serverURL() const { return http_->serverURL; }
  void SetServerURL(std::string url) { http_->serverURL = std::move(url); }
  void SetGameHttpServerURL(const std::string& url);

  // These reach all three channels. Until a time-out is written, the channels keep their own, shorter one.
  int TIME_OUT_SEC() const { return timeOutSec_; }
  void SetTimeOutSec(int seconds);
  int CHECKRESOURCE_TIMEOUT() const { return checkResourceTimeout_; }
  void SetCheckResourceTimeout(int seconds);
  const std::optional<std::string>& language() const { return language_; }
  void SetLanguage(std::optional<std::string> language);
  const std::string& version() const { return http_->version; }
  void SetVersion(const std::string& version);
  bool IsServerConnected() const { return http_->IsServerConnected; }
  void SetIsServerConnected(bool connected);
  void SetIsConnecting(bool connecting);
  void SetHintItem(const std::shared_ptr<LanHintItem>& hintItem);

  // For the game channel's next request only.
  void SetGuiding(bool guiding) { gameHttp_->guiding = guiding; }
  void SetGuideId(int guideId) { gameHttp_->guideId = guideId; }

  // The device, as the first connect describes it.
  std::string udid;
  std::string zoneTag;
  std::optional<std::string> channel, platform, idfa, imei, androidid, os, device;

 private:
  void AfterAwake() override;
  void OnDestroy() override;
  void OnLanguageChanged(const Value&);

  template <class T>
  void SetOnChannels(T HttpAdapter::* setting, const std::type_identity_t<T>& value) {
    for (HttpAdapter* adapter : {&*http_, &*infoHttp_, &*gameHttp_}) adapter->*setting = value;
  }

  Routine DoConnectServer(ServerConnnectResp onResponse);
  ConnectReq DescribeDevice() const;
  void AcceptSession(const std::string& reply);

  Handle<HttpAdapter> http_;
  Handle<HttpAdapter> infoHttp_;
  Handle<HttpAdapter> gameHttp_;
  int timeOutSec_ = 10;
  int checkResourceTimeout_ = 60;
  std::optional<std::string> language_;
  // Of the latest first connect, whose reply must echo it.
  std::string symIV_;
  int connectAttempts_ = 0;
};

}  // namespace brenix
