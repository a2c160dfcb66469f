/*
 * Speaks the event-bus protocol over a RawTCP and replaces the connection when it fails. OnUpdate
 * drains the connection's messages once per frame: an error leads to Reconnect, the connected
 * event starts the pings, and a frame goes to Dispatch. Handlers by address outlive a connection
 * and are registered again on the next one, while waiting replies are answered with an error.
 * Failed attempts are retried silently up to a limit, after which the owner's callback decides.
 */
#include "net/bus/vertx_behaviour.h"

#include <algorithm>

#include "core/time/time_texts.h"
#include "engine/base/random.h"

namespace brenix {
namespace {

const RegisterComponent<VertxBehaviour> kRegistered;

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  // Only the x places are filled. The fixed 4 and a mark the text as a random UUID of version 4.
  std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = kDigits[Random::Range(0, static_cast<int>(kDigits.size()))];
  }
  return guid;
}

BridgeMsg Outgoing(const char* type, std::string address, std::optional<BusHeaders> headers,
                   std::optional<std::string> body) {
  // Body and headers are always present here, so absent ones are written as {"msg":null} and {},
  // not as null.
  return {.type = type,
          .address = std::move(address),
          .body = BridgeBody{std::move(body)},
          .headers = std::move(headers).value_or(BusHeaders())};
}

// An answer to a ping is known by its header, because its address is the generated reply address.
bool AnswersPing(const BridgeMsg& frame) {
  return frame.headers && frame.headers->contains(kPingHeader) && frame.headers->at(kPingHeader) == kPingAddress;
}

}  // namespace

ConnectResult VertxBehaviour::Connect(std::string host, int port, int bufSize, int timeoutMilliSec,
                                      int /*idleMilliSec*/, int retryCnt, OnRetryAction onRetry) {
  // An open connection is kept together with its old settings; the new arguments are ignored.
  if (isConnected()) return ConnectResult::connected;
  host_ = std::move(host);
  port_ = port;
  bufSize_ = bufSize;
  timeoutMilliSec_ = timeoutMilliSec;
  OpenConnection();
  if (!tcp_->Started()) {
    // Taken here, so that no reconnect follows.
    Log::Warning("The event bus cannot be reached: {}", *tcp_->TryGet()->err);
    return ConnectResult::networkError;
  }
  // Zero or less leaves the earlier limit in place.
  if (retryCnt > 0) retryCnt_ = retryCnt;
  onRetry_ = std::move(onRetry);
  return ConnectResult::ok;
}

void VertxBehaviour::Register(const std::string& address, OnMsgReceivedAction handler) {
  // Without a connection the handler is not kept either, so Connect has to come first.
  if (!tcp_) return;
  Write({.type = "register", .address = address});
  std::vector<OnMsgReceivedAction>& handlers = handlers_[address];
  // The frame above is sent each time, but a handler equal to one already listed is not added
  // twice.
  if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(std::move(handler));
}

void VertxBehaviour::Unregister(const std::string& address) {
  Write({.type = "unregister", .address = address});
  // Drops every handler of the address, with or without a connection.
  handlers_.erase(address);
}

void VertxBehaviour::Request(std::string address, std::optional<BusHeaders> headers, std::optional<std::string> body,
                             OnChatMsgReceivedAction onReply) {
  // Without a connection onReply is dropped and never called.
  if (!tcp_) return;
  BridgeMsg frame = Outgoing("send", std::move(address), std::move(headers), std::move(body));
  if (onReply) {
    frame.replyAddress = NewGuid();
    replyHandlers_[*frame.replyAddress] = std::move(onReply);
  }
  Write(frame);
}

void VertxBehaviour::Send(std::string address, std::optional<BusHeaders> headers, std::optional<std::string> body) {
  Request(std::move(address), std::move(headers), std::move(body), nullptr);
}

void VertxBehaviour::Publish(std::string address, std::optional<BusHeaders> headers, std::optional<std::string> body) {
  Write(Outgoing("publish", std::move(address), std::move(headers), std::move(body)));
}

void VertxBehaviour::Write(const BridgeMsg& frame) {
  if (tcp_) tcp_->SendAsync(EncodeBridgeMsg(frame));
}

void VertxBehaviour::OnUpdate() {
  // A handler may destroy this client, which takes the connection away.
  while (const std::optional<RawTCP::Message> message = tcp_ ? tcp_->TryGet() : std::nullopt) {
    if (!message->isSuccess()) {
      Log::Warning("The event bus lost its connection: {}", *message->err);
      // Reconnect may merely ask the owner and leave the old connection in place. A ping still
      // waiting would then call it a second time.
      StopPinging();
      // The new connection waits for the next frame: one that fails at once, every time, would never let this end.
      return Reconnect();
    }
    if (message->connectFlag) {
      StopPinging();
      pinging_ = StartRoutine(Ping());
    } else {
      // A received frame clears the counts, a successful connect does not. A server that accepts
      // and then drops the connection therefore still uses up the attempts. An empty frame counts
      // too, though it is not dispatched.
      retry_ = totalRetry_ = 0;
      if (!message->bytes->empty()) Dispatch(*message->bytes);
    }
  }
}

// The key is copied, since Unregister erases the entry that owns it.
void VertxBehaviour::OnDestroy() {
  while (!handlers_.empty()) Unregister(std::string(handlers_.begin()->first));
  tcp_.reset();
}

void VertxBehaviour::Dispatch(const std::string& json) {
  const std::optional<BridgeMsg> frame = DecodeBridgeMsg(json);
  if (!frame) return Log::Warning("The event bus sent a frame that is no JSON object");
  if (frame->type != "message") return;
  if (AnswersPing(*frame)) {
    pinged_ = true;
    // Each ping leaves a reply handler behind, which would otherwise stay until the connection is
    // replaced.
    replyHandlers_.erase(frame->address);
    return;
  }
  if (!frame->body) return Log::Warning("The event bus sent a message without a body to \"{}\"", frame->address);

  if (const auto registered = handlers_.find(frame->address); registered != handlers_.end()) {
    // Runs over a copy, so that a handler may register or unregister for the same address.
    for (const OnMsgReceivedAction& handler : std::vector(registered->second)) {
      RunLogged([&] { handler(frame->body->msg); });
    }
  }
  // Taken out before the call, so that a reply handler runs at most once and may send a new
  // request.
  if (const auto waiting = replyHandlers_.extract(frame->address)) {
    RunLogged([&] { waiting.mapped()(std::nullopt, frame->body->msg); });
  }
}

Routine VertxBehaviour::Ping() {
  // The connect timeout doubles as the ping period, with a floor of one second: 5000 ms gives 5 s,
  // 300 ms gives 1 s.
  const double period = std::max(1.0, static_cast<double>(timeoutMilliSec_) / kMillisecondsPerSecond);
  while (isConnected()) {
    Request(kPingAddress, BusHeaders(), "{}", [](const auto&, const auto&) {});
    pinged_ = false;
    co_await Seconds(period);
    // No answer within a whole period counts as a lost connection, even if the socket reports no
    // error.
    if (!pinged_) {
      Reconnect();
      break;
    }
  }
}

void VertxBehaviour::StopPinging() {
  if (pinging_) StopRoutine(std::exchange(pinging_, nullptr));
}

void VertxBehaviour::Reconnect() {
  // An attempt under way is left to finish; its failure comes back through OnUpdate.
  if (!tcp_ || tcp_->connecting()) return;
  if (retry_ < retryCnt_) {
    ++retry_;
    return ReplaceConnection();
  }
  // With a limit of 3, three losses are retried silently. The fourth adds 3 to the total, restarts
  // the count and passes the total to onRetry_. Without a callback the connection is replaced at
  // once.
  totalRetry_ += std::exchange(retry_, 0);
  onRetry_ ? onRetry_(totalRetry_, Bind<&VertxBehaviour::ReplaceConnection>(this)) : ReplaceConnection();
}

void VertxBehaviour::ReplaceConnection() {
  OpenConnection();
  // The new connection queues these while it is still connecting. They go ahead of any request
  // that the reply handlers below repeat.
  for (const auto& [address, handlers] : handlers_) Write({.type = "register", .address = address});
  // Taken out first, since a handler may well repeat its request.
  for (const auto& waiting : std::exchange(replyHandlers_, {})) {
    RunLogged([&] { waiting.second("connection error or time out", std::nullopt); });
  }
}

// Letting go of the old connection closes it.
void VertxBehaviour::OpenConnection() {
  // A ping begun on the old connection must not judge the new one; the next connected event starts
  // another.
  StopPinging();
  tcp_ = std::make_unique<RawTCP>(host_, port_, bufSize_, timeoutMilliSec_);
}

}  // namespace brenix
