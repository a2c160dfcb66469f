// What the stand-in answers as the login and game server: it keeps the sessions, opens each request and frames the
// reply. It knows nothing of HTTP. Every operation may be called from any thread.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "net/http/handshake.h"
#include "net/http/wire_format.h"
#include "proto/guide.pb.h"

namespace brenix {

// A request as it arrived, with its body decrypted.
struct ReceivedRequest {
  std::string name;
  std::map<std::string, std::string> headers;
  std::string bytes;
  // The identifier that the session was opened with.
  std::string device;
};

// A body that is sent as it stands, however broken.
struct RawReply {
  std::string body;
  int httpStatus = 200;
};

// No answer at all, for as long as the server runs.
struct Silence {};

// An envelope without a server time is given the present one.
using ServerReply = std::variant<HttpResp, ExceptionDesp, RawReply, Silence>;

ServerReply ReplyWithBytes(std::string bytes);
ServerReply ReplyWith(const google::protobuf::Message& message);
ServerReply ErrorReply(int code, int action = ExceptionDesp::Action_ShowError, std::string text = "");

class GameService {
 public:
  using Handler = std::function<ServerReply(const ReceivedRequest&)>;
  using Tamperer = std::function<std::variant<RawReply, Silence>(RawReply)>;

  static constexpr int kBadRequest = 900;
  static constexpr int kBadHandshake = 901;
  static constexpr int kUnknownSession = 902;

  // `keepRequests` is for tests: a server that runs for long should not.
  GameService(HandshakeSettings handshake, std::string_view contentKey, bool keepRequests);

  // Answers every request of that name. A name without a handler gets its own bytes back.
  void On(const std::string& name, Handler handler);
  // Answers the next request of that name, ahead of its handler. Several are used up in order.
  void Script(const std::string& name, ServerReply reply);
  // Passes every framed reply through it from now on, as a bad network would: the request has had its effect.
  void Tamper(Tamperer tamperer);
  // The requests of that name so far, or all of them.
  std::vector<ReceivedRequest> Requests(std::string_view name = {}) const;

  std::variant<RawReply, Silence> Answer(std::map<std::string, std::string> headers, std::string_view body);

 private:
  struct Session {
    std::string key;
    std::string device;
  };

  ServerReply OpenSession(ReceivedRequest& request, std::string_view body, std::string& replyKey);
  ServerReply ServeSession(ReceivedRequest& request, std::string_view body, std::string& replyKey);
  void AddGuideHandlers();

  const HandshakeSettings handshake_;
  const bool keepRequests_;

  // Handlers run under it too, one at a time.
  mutable std::recursive_mutex mutex_;
  std::map<std::string, Session> sessions_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::deque<ServerReply>> scripted_;
  Tamperer tamper_ = std::identity();
  std::vector<ReceivedRequest> requests_;
  std::map<std::string, std::map<int, GuideModulePB>> guideByDevice_;
};

}  // namespace brenix
