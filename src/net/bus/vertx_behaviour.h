// The event-bus client. It hands received messages to their handlers once a frame, keeps the connection alive with
// pings, and reconnects a few times in silence before it asks its user. ChatManager owns one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"
#include "net/bus/bridge_msg.h"
#include "net/bus/raw_tcp.h"

namespace brenix {

enum class ConnectResult { connected, networkError, ok };

class VertxBehaviour : public Behaviour {
 public:
  // `networkError` only when no connection can be attempted, as for a host that is no numeric address. A `retryCnt` of
  // 0 or less keeps the number of silent attempts as it is. `idleMilliSec` has no effect.
  ConnectResult Connect(std::string host, int port, int bufSize, int timeoutMilliSec, int idleMilliSec, int retryCnt,
                        OnRetryAction onRetry);
  bool isConnected() const { return tcp_ && tcp_->connected(); }

  // These do nothing before the first Connect.
  void Register(const std::string& address, OnMsgReceivedAction handler);
  void Unregister(const std::string& address);
  void Request(std::string address, std::optional<BusHeaders> headers, std::optional<std::string> body,
               OnChatMsgReceivedAction onReply);
  void Send(std::string address, std::optional<BusHeaders> headers, std::optional<std::string> body);
  void Publish(std::string address, std::optional<BusHeaders> headers, std::optional<std::string> body);
  // Pinging starts by itself when the connection opens.
  void StartHeart() {}
  // Counted as one more attempt, and nothing while a connect is still under way.
  void Reconnect();

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  void Write(const BridgeMsg& frame);
  void Dispatch(const std::string& json);
  Routine Ping();
  void StopPinging();
  void ReplaceConnection();
  void OpenConnection();

  std::unique_ptr<RawTCP> tcp_;
  std::map<std::string, std::vector<OnMsgReceivedAction>> handlers_;
  std::map<std::string, OnChatMsgReceivedAction> replyHandlers_;

  std::string host_;
  int port_ = 0;
  int bufSize_ = 0;
  int timeoutMilliSec_ = 0;

  int retryCnt_ = 3;
  // Attempts since the user was last asked, and those reported to the user. A received frame resets both.
  int retry_ = 0;
  int totalRetry_ = 0;
  OnRetryAction onRetry_;

  bool pinged_ = false;
  RoutineHandle pinging_;
};

}  // namespace brenix
