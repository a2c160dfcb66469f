// The event bus as scripts use it, and the bounded list of chat items that they keep here.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "net/bus/vertx_behaviour.h"

namespace brenix {

class ChatManager : public SingletonBehaviour<ChatManager> {
 public:
  // Makes the bus client, and destroys it. In between, the operations below are its own.
  void init() { eventBus_ = Owner().GetOrAddComponent<VertxBehaviour>(); }
  void close();

  // Without `onRetry`, reconnecting ends after the silent attempts. `pingMilliSec` has no effect.
  ConnectResult Connect(std::string host, int port, int bufSize, int timeoutMilliSec, int idleMilliSec, int retryCnt,
                        int pingMilliSec, OnRetryAction onRetry);
  bool isConnected() const { return eventBus_ && eventBus_->isConnected(); }
  void StartHeart() { Bus().StartHeart(); }
  void Register(const std::string& address, OnMsgReceivedAction handler) {
    Bus().Register(address, std::move(handler));
  }
  void Unregister(const std::string& address) { Bus().Unregister(address); }
  void Request(std::string address, std::optional<BusHeaders> header, std::optional<std::string> body,
               OnChatMsgReceivedAction onReply);
  void Send(std::string address, std::optional<BusHeaders> header, std::optional<std::string> body);
  void Publish(std::string address, std::optional<BusHeaders> header, std::optional<std::string> body);

  // The list holds up to one item more than MaxChatCount. The group and the time are not kept.
  void addChatItem(const Value& chatGroup, Value chatItem, const Value& chatTime);
  // Oldest first.
  ValueList ChatItems() const { return {chatItems_.begin(), chatItems_.end()}; }
  void ClearChatData() { chatItems_.clear(); }
  bool HasNewChat() const { return hasNewChat; }

  std::string encodeTobase64(const std::string& bytes) const;
  std::string decodeFrombase64(const std::string& text) const;

  int MaxChatCount = 100;
  bool hasNewChat = false;

 private:
  VertxBehaviour& Bus() const;

  Handle<VertxBehaviour> eventBus_;
  std::deque<Value> chatItems_;
};

}  // namespace brenix
