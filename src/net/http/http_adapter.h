// One channel to a game-server address, which sends one request at a time and deals with whatever comes back: it
// applies what every reply carries, warns the player, carries out the server's action and retries. HttpBehaviour owns
// three of them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"
#include "net/http/messages.h"

namespace brenix {

class DataItem;
class LanHintItem;

// For native callers that cannot wait for ever. It runs when a request has ended without a reply, once any warning is
// gone, and is told the server's action, which has been carried out if the player confirmed it; 0 when there was none.
using OnRequestFailed = Delegate<void(int action)>;

// A request, with all that is needed to send it again.
struct LastRec {
  // The logical name, which travels in a header.
  std::string url;
  std::string req;
  Delegate<void(bool error, const std::optional<std::string>& reply)> onResponse;
  bool showloading = false;
  bool needRetry = false;
  bool guiding = false;
  int guideId = 0;
  // When given, a reply that it refuses counts as a failed transfer.
  Delegate<bool(const std::string& reply)> canRead;
  OnRequestFailed onFailed;
};

class HttpAdapter : public Behaviour {
 public:
  static constexpr const char* kNoSession = "null";

  // Returns at once. The callback runs only on success, except that "firstConnect" and "getRSAKey" get an empty reply
  // for a failure.
  void Request(std::string url, std::string request, OnServerResponse onResponse, bool showLoading, bool retry);

  // `HttpRequest<ConnectResp>(name, request, [](const ConnectResp& reply) {...}, showLoading, retry)`.
  template <class RespT>
  void HttpRequest(std::string url, const google::protobuf::Message& req,
                   std::type_identity_t<Delegate<void(const RespT&)>> onResponse, bool showLoading, bool retry,
                   OnRequestFailed onFailed = nullptr) {
    const auto reply = std::make_shared<std::optional<RespT>>();
    const auto read = [reply](const std::string& bytes) { return (*reply = ParseMessage<RespT>(bytes)).has_value(); };
    StartRoutine(DoHttpRequest({.url = std::move(url),
                                .req = SerializeMessage(req),
                                .showloading = showLoading,
                                .needRetry = retry,
                                .canRead = read,
                                .onFailed = std::move(onFailed)},
                               [reply, onResponse](const std::string&) { onResponse(reply->value_or(RespT())); }));
  }

  // One exchange, past the queue and the session test. Without a key, that direction is not encrypted.
  Routine DoRequest(LastRec request, std::optional<std::string> erkey, std::optional<std::string> drkey,
                    progressDelegate progress, bool isRetrying);
  // Sends the last retryable request again.
  void Retry();

  bool IsInRequest() const { return isInRequest_; }

  std::string serverURL;
  std::string cookie = kNoSession;
  std::string symKey;
  bool IsServerConnected = false;
  // While a session is being opened, requests wait in the queue for it rather than being refused for the lack of one.
  bool IsConnecting = false;
  // A background channel has no busy indicator, and retries without asking.
  bool IsBackThread = false;
  // In seconds of real time. The resource check is bound by the second only; every other request by both.
  int TIME_OUT_SEC = 5;
  int CHECKRESOURCE_TIMEOUT = 30;
  std::string language;
  std::string version;
  std::shared_ptr<LanHintItem> hintItem;
  // These two travel with exactly one request.
  bool guiding = false;
  int guideId = 0;

 private:
  struct Outcome;

  Routine DoHttpRequest(LastRec request, OnServerResponse onResponse);
  void DoRequestServer(LastRec request, bool isRetrying);
  HttpHeaders TakeHeaders(const LastRec& request, bool isRetrying);
  bool HasTimedOut(const std::string& name, double elapsed) const;
  static Outcome ReadReply(const AbstractWWWAdapter& transfer, const LastRec& request,
                           const std::optional<std::string>& key);

  void Conclude(const LastRec& request, const Outcome& outcome, bool mayRetryAtOnce);
  void HandleFailureToSend(const LastRec& request, const std::exception& error);
  void HandleTransportError(const LastRec& request, int code, bool mayRetryAtOnce);
  void HandleServerError(const LastRec& request, const Outcome& outcome);
  void FailAfterWarning(const LastRec& request, const std::string& text, int action, ActionDelegate effect);
  void Warn(const std::string& text, const std::string& button, ActionDelegate onPressed, ActionDelegate onLost);
  Routine RetryNextFrame();

  void SetIndicator(const LastRec& request, bool shown) const;
  LanHintItem Hints() const;

  std::optional<LastRec> lastRec_;
  // Of the first attempt of `lastRec_`: a retry repeats it, so that the server can tell that it is the same request.
  std::string timeStamp_;
  // Also while a retry is pending.
  bool isInRequest_ = false;
};

// Hands the item to AppData, and so to the scripts.
void ApplyDataItem(const DataItem& item);

}  // namespace brenix
