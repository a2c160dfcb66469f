#include "tools/server/game_service.h"

#include <chrono>
#include <random>

#include "engine/base/md5.h"
#include "engine/base/xxtea.h"
#include "net/http/request_names.h"
#include "proto/payment.pb.h"
#include "proto/session.pb.h"
#include "proto/update.pb.h"
#include "tools/server/key_wrapping.h"
#include "tools/server/sample_battle.h"

namespace brenix {
namespace {

ServerReply BadRequest() {
  return ErrorReply(GameService::kBadRequest, ExceptionDesp::Action_ShowError, "Bad request");
}

GameService::Handler Always(const google::protobuf::Message& message) {
  return [reply = ReplyWith(message)](const ReceivedRequest&) { return reply; };
}

ServerReply TakeOrder(const ReceivedRequest& request) {
  const auto order = ParseMessage<TakeOrderReq>(request.bytes);
  if (!order) return BadRequest();
  TakeOrderResp reply;
  reply.set_result("signed-" + order->order_no());
  return ReplyWith(reply);
}

ServerReply TakeWebOrder(const ReceivedRequest& request) {
  const auto order = ParseMessage<KovipayOrderReq>(request.bytes);
  if (!order || !request.headers.contains("Host")) return BadRequest();
  KovipayOrderResp reply;
  reply.set_pay_url("http://" + request.headers.at("Host") + "/pay");
  reply.set_order_no(order->order_no());
  return ReplyWith(reply);
}

// The session key, when the request proves that its sender knows the salt.
std::optional<std::string> VerifyConnect(const ConnectReq& request, const HandshakeSettings& handshake) {
  const std::string certificate = handshake.Certificate(request.uniqueidentifier(), request.randombytes());
  const auto plain = XxteaDecrypt(request.encodebytes(), certificate);
  const auto proof = plain ? ParseMessage<ConnnectReqEncode>(*plain) : std::nullopt;
  if (!request.IsInitialized() || !proof || proof->certificate() != certificate) return std::nullopt;
  return proof->randombytes();
}

template <class Envelope>
Envelope Stamped(Envelope envelope) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  if (!envelope.has_servertime()) envelope.set_servertime(now / std::chrono::milliseconds(1));
  return envelope;
}

}  // namespace

ServerReply ReplyWithBytes(std::string bytes) {
  HttpResp reply;
  reply.set_resp(std::move(bytes));
  return reply;
}

ServerReply ReplyWith(const google::protobuf::Message& message) { return ReplyWithBytes(SerializeMessage(message)); }

ServerReply ErrorReply(int code, int action, std::string text) {
  ExceptionDesp error;
  error.set_code(code);
  error.set_action(action);
  error.set_desp(std::move(text));
  return error;
}

GameService::GameService(HandshakeSettings handshake, std::string_view contentKey, bool keepRequests)
    : handshake_(std::move(handshake)), keepRequests_(keepRequests) {
  On(RequestName::kGetRsaKey, Always(WrapContentKey(contentKey)));
  On(RequestName::kIsSmallGame, Always(CheckSmallGameEnableDownloadResp()));
  On(RequestName::kCheckResource, Always(CheckResourceResp()));
  On(RequestName::kRecordOnline, Always(RecordOnlineResp()));
  On(RequestName::kCheckReceipt, Always(AppleIAPResp()));
  On(RequestName::kWebOrder, TakeWebOrder);
  On(RequestName::kDesktopTakeOrder, TakeOrder);
  On("checkValue", Always(CheckValueResp()));
  On("battle", Always(SampleBattle()));
  AddGuideHandlers();
}

void GameService::AddGuideHandlers() {
  On(RequestName::kCheckGuide, [this](const ReceivedRequest& request) {
    CheckGuideResp reply;
    for (const auto& [id, module] : guideByDevice_[request.device]) *reply.add_modules() = module;
    return ReplyWith(reply);
  });
  On(RequestName::kGuideFinished, [this](const ReceivedRequest& request) {
    const auto report = ParseMessage<GuideFinishedReq>(request.bytes);
    if (!report) return BadRequest();
    // A report between key steps carries an empty module.
    if (const int id = report->module().moduleid(); id != 0) guideByDevice_[request.device][id] = report->module();
    return ReplyWith(GuideFinishedResp());
  });
}

void GameService::On(const std::string& name, Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[name] = std::move(handler);
}

void GameService::Script(const std::string& name, ServerReply reply) {
  const std::lock_guard lock(mutex_);
  scripted_[name].push_back(std::move(reply));
}

void GameService::Tamper(Tamperer tamperer) {
  const std::lock_guard lock(mutex_);
  tamper_ = std::move(tamperer);
}

std::vector<ReceivedRequest> GameService::Requests(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  std::vector<ReceivedRequest> named = requests_;
  std::erase_if(named, [name](const ReceivedRequest& request) { return !name.empty() && request.name != name; });
  return named;
}

std::variant<RawReply, Silence> GameService::Answer(std::map<std::string, std::string> headers, std::string_view body) {
  const std::lock_guard lock(mutex_);
  ReceivedRequest request{.name = headers["URL"], .headers = std::move(headers)};
  std::string key;
  const bool connecting = request.name == RequestName::kFirstConnect;
  ServerReply reply = connecting ? OpenSession(request, body, key) : ServeSession(request, body, key);
  if (auto& script = scripted_[request.name]; !script.empty()) {
    reply = std::move(script.front());
    script.pop_front();
  }
  if (keepRequests_) requests_.push_back(std::move(request));

  if (auto* success = std::get_if<HttpResp>(&reply)) return tamper_({EncodeReply(Stamped(std::move(*success)), key)});
  if (auto* error = std::get_if<ExceptionDesp>(&reply)) return tamper_({EncodeReply(Stamped(std::move(*error)))});
  if (auto* raw = std::get_if<RawReply>(&reply)) return std::move(*raw);
  return Silence{};
}

ServerReply GameService::OpenSession(ReceivedRequest& request, std::string_view body, std::string& replyKey) {
  request.bytes = DecodeRequest(body, handshake_.RequestKey()).value_or("");
  const auto connect = ParseMessage<ConnectReq>(request.bytes);
  const auto key = connect ? VerifyConnect(*connect, handshake_) : std::nullopt;
  if (!key) return ErrorReply(kBadHandshake, ExceptionDesp::Action_ShowError, "The handshake does not check out");

  replyKey = *key;
  request.device = connect->uniqueidentifier();
  ConnectResp reply;
  reply.set_sessionid(Md5Hex(*key + std::to_string(std::random_device()())));
  reply.set_randombytes(connect->randombytes());
  sessions_[reply.sessionid()] = {.key = *key, .device = request.device};
  return ReplyWith(reply);
}

ServerReply GameService::ServeSession(ReceivedRequest& request, std::string_view body, std::string& replyKey) {
  const auto session = sessions_.find(request.headers["Session"]);
  if (session == sessions_.end()) {
    return ErrorReply(kUnknownSession, ExceptionDesp::Action_Logout, "The session has expired");
  }
  replyKey = session->second.key;
  request.device = session->second.device;
  std::optional<std::string> bytes = DecodeRequest(body, replyKey);
  if (!bytes) return BadRequest();
  request.bytes = std::move(*bytes);

  // A scripted reply takes the handler's place, side effects included.
  const auto handler = handlers_.find(request.name);
  if (handler == handlers_.end() || !scripted_[request.name].empty()) return ReplyWithBytes(request.bytes);
  return handler->second(request);
}

}  // namespace brenix
