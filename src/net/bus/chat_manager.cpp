#include "net/bus/chat_manager.h"

#include "engine/base/base64.h"

namespace brenix {

const RegisterComponent<ChatManager> kRegistered;

VertxBehaviour& ChatManager::Bus() const {
  if (!eventBus_) Fail("There is no event-bus client: call init first");
  return *eventBus_;
}

void ChatManager::close() {
  if (eventBus_) eventBus_->DestroyNow();
}

ConnectResult ChatManager::Connect(std::string host, int port, int bufSize, int timeoutMilliSec, int idleMilliSec,
                                   int retryCnt, int /*pingMilliSec*/, OnRetryAction onRetry) {
  // Always a callback, since the client would go on reconnecting for ever without one. The script's retry goes through
  // the client's count, so that each total the script is told is the number of attempts made.
  const auto ask = [onRetry, bus = eventBus_](int times, const ActionDelegate&) {
    onRetry(times, [bus] {
      if (bus) bus->Reconnect();
    });
  };
  return Bus().Connect(std::move(host), port, bufSize, timeoutMilliSec, idleMilliSec, retryCnt, ask);
}

void ChatManager::Request(std::string address, std::optional<BusHeaders> header, std::optional<std::string> body,
                          OnChatMsgReceivedAction onReply) {
  // Always a callback, so that the frame has a reply address.
  const auto answer = [onReply](const auto& error, const auto& content) { onReply(error, content); };
  Bus().Request(std::move(address), std::move(header), std::move(body), answer);
}

void ChatManager::Send(std::string address, std::optional<BusHeaders> header, std::optional<std::string> body) {
  Bus().Send(std::move(address), std::move(header), std::move(body));
}

void ChatManager::Publish(std::string address, std::optional<BusHeaders> header, std::optional<std::string> body) {
  Bus().Publish(std::move(address), std::move(header), std::move(body));
}

void ChatManager::addChatItem(const Value& /*chatGroup*/, Value chatItem, const Value& /*chatTime*/) {
  if (!chatItems_.empty() && std::ssize(chatItems_) > MaxChatCount) chatItems_.pop_front();
  chatItems_.push_back(std::move(chatItem));
  hasNewChat = true;
}

std::string ChatManager::encodeTobase64(const std::string& bytes) const { return Base64Encode(bytes); }

std::string ChatManager::decodeFrombase64(const std::string& text) const {
  std::optional<std::string> bytes = Base64Decode(text);
  if (!bytes) Fail("The text is not Base64");
  return std::move(*bytes);
}

}  // namespace brenix
