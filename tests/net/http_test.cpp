/*
 * Plays scripts and native callers against a test game server and checks the requests that arrive,
 * the replies the callers hear, and the notes, warnings and logs left behind. A test queues
 * replies by request name, sends with ask or a direct call, steps frames until the work has
 * settled, and compares the notes it takes as one text, so the order of events is checked along
 * with their content. Handshake tests open the session themselves, while Channel tests begin with
 * one open. Three channels share that session, but each has a queue of its own. The hooks in
 * SysDelegate are where tests hold back, change or break a transfer.
 */
#include "content/localisation/localization_helper.h"
#include "core/app/app_data.h"
#include "core/content_key.h"
#include "core/messages/abstract_www_adapter.h"
#include "core/messages/sys_delegate.h"
#include "core/time/time_manager.h"
#include "engine/base/md5.h"
#include "engine/base/strings.h"
#include "net/http/http_behaviour.h"
#include "net/http/rsa_decoder.h"
#include "proto/session.pb.h"
#include "tests/support/loopback.h"
#include "tests/support/net_test.h"
#include "tools/server/key_wrapping.h"

namespace brenix {
namespace {

using testing::HasSubstr;

using Handshake = NetTest;

// The session is opened before the test body runs, and the handshake does not count in posts:
// posts.at(0) is the first request of the test itself.
class Channel : public NetTest {
 protected:
  Channel() { Connect(); }

  // Queues one 502 for the next request of that name, so three calls make three attempts fail. It
  // counts as a network failure, which may be retried, whereas an ErrorReply is an answer from the
  // game server.
  void FailNext(const std::string& name) { server.Game().Script(name, RawReply{"Bad gateway", 502}); }
};

// Holds a transfer back until it is let go, so that replies can arrive in another order than their requests went.
class HeldTransfer : public AbstractWWWAdapter {
 public:
  explicit HeldTransfer(std::shared_ptr<AbstractWWWAdapter> transfer) : transfer_(std::move(transfer)) {}

  void Dispose() override { transfer_->Dispose(); }
  // Both conditions are needed: the real transfer may have finished long ago, but its caller goes
  // on waiting until the test sets released. Bytes, progress and error are passed through even
  // while it is held.
  bool isDone() const override { return released && transfer_->isDone(); }
  float progress() const override { return transfer_->progress(); }
  std::string bytes() const override { return transfer_->bytes(); }
  std::optional<std::string> error() const override { return transfer_->error(); }

  bool released = false;

 private:
  std::shared_ptr<AbstractWWWAdapter> transfer_;
};

// A template because a successful HttpResp and a failing ExceptionDesp carry the same extra
// fields. It fills its own copy and leaves the argument as it was.
template <class Envelope>
Envelope WithData(Envelope envelope) {
  DataItem& item = *envelope.add_datas();
  item.set_key("hero");
  item.set_data("bytes");
  // 1 << 40 is 1099511627776, too large for 32 bits, so a version cut short on its way to the
  // scripts would show as 0.
  envelope.set_version(int64_t{1} << 40);
  envelope.set_systblversion(6);
  envelope.set_servertime(7000);
  return envelope;
}

// Channel and os are set before Connect because the handshake request carries them. One handshake
// then has to serve all three channels.
TEST_F(Handshake, DescribesTheDeviceAndOpensASessionForAllChannels) {
  Run("http.channel, http.os = 'store', 'droid'");
  Connect();
  const ReceivedRequest sent = server.Game().Requests("firstConnect").at(0);
  ConnectReq request;
  ASSERT_TRUE(request.ParseFromString(sent.bytes));
  // Before there is a session, the header is still sent, with the text "null" as its value.
  EXPECT_EQ(sent.headers.at("Session"), "null");
  EXPECT_EQ(request.uniqueidentifier() + request.channel() + request.os(), "nullDeviceUniqueIdentifierstoredroid");

  for (const char* channel : {"HttpRequest", "InfoHttpRequest", "GameHttpRequest"}) {
    Run(fmt::format("ask('{}', 'echo')", channel));
    EXPECT_EQ(Settle(), "reply echo");
  }
  // Header reads the latest post, so this looks for the live session id, which must appear neither
  // in the log nor in the warnings.
  EXPECT_THAT(TakeLog() + TakeWarnings(), testing::Not(HasSubstr(Header("Session"))));
}

// Goes through an error with an action, an error with code 0, an empty body, bytes that do not
// parse, and a well-formed answer that echoes the wrong random bytes. Each must end in a plain
// false, and the quit action of the first must not be carried out as it would be for an ordinary
// request.
TEST_F(Handshake, FailsWithoutAWarningWhateverGoesWrong) {
  Connect();
  ConnectResp wrongEcho;
  wrongEcho.set_sessionid("forged");
  // The client compares the echo with the random bytes it sent, so sixteen fixed letters do not
  // match, and the session id beside them must not be taken over.
  wrongEcho.set_randombytes(std::string(16, 'x'));
  for (const ServerReply& reply : {ErrorReply(950, ExceptionDesp::Action_Quit), ErrorReply(0), ServerReply(RawReply{}),
                                   ReplyWithBytes("\xff"), ReplyWith(wrongEcho)}) {
    server.Game().Script("firstConnect", reply);
    Run("http:ConnectServer(note)");
    StepUntil([this] { return HasNotes(); });
    EXPECT_EQ(TakeNotes(), "false");
  }
  EXPECT_EQ(HttpBehaviour::instance().GameHttp().cookie, "null");
  // Without a session the request is given up before it is sent: no loading display, no warning
  // and no reply, just a line in the error log.
  Run("ask('GameHttpRequest', 'echo', true, true)");
  EXPECT_EQ(Settle(), "");
  EXPECT_THAT(TakeErrors(), HasSubstr("server not connected"));
}

TEST_F(Handshake, AnEarlierConnectThatIsAnsweredLastLeavesTheNewSessionAlone) {
  // The slot is a pointer to a pointer because the hook is copied into SysDelegate. Every copy and
  // the test itself must see the same held transfer.
  const auto first = std::make_shared<std::shared_ptr<HeldTransfer>>();
  // The old hook is copied into the capture before the new one replaces it; otherwise the lambda
  // would call itself.
  SysDelegate::Current().wwwPost = [first, post = SysDelegate::Current().wwwPost](
                                       const std::string& url, const std::string& body,
                                       const HttpHeaders& headers) -> std::shared_ptr<AbstractWWWAdapter> {
    // Only the first post is held. Once the slot is filled, the second handshake goes straight
    // through and can overtake it.
    if (*first) return post(url, body, headers);
    return *first = std::make_shared<HeldTransfer>(post(url, body, headers));
  };
  Run("http:ConnectServer(noting('first')); http:ConnectServer(noting('second'))");
  StepUntil([this] { return HasNotes(); });
  EXPECT_EQ(TakeNotes(), "second true");
  (*first)->released = true;
  StepUntil([this] { return HasNotes(); });
  // The late answer is valid in itself but belongs to a handshake that a newer one has replaced,
  // so its caller hears false.
  EXPECT_EQ(TakeNotes(), "first false");
  // The echo succeeds only if the channels still use the session of the second handshake.
  Run("ask('GameHttpRequest', 'echo')");
  EXPECT_EQ(Settle(), "reply echo");
}

// The salt goes into the certificate, so client and server must have the same one. The handshake
// fails although the address answers and the messages are well formed.
TEST_F(Handshake, IsRefusedByAServerWithAnotherSalt) {
  ServerOptions options;
  options.handshake.certificateSalt = "another";
  const StandInServer stranger(options);
  Run(fmt::format("http.serverURL = '{}'; http:ConnectServer(note)", stranger.Url()));
  StepUntil([this] { return HasNotes(); });
  EXPECT_EQ(TakeNotes(), "false");
}

// Leaves out one of the four texts. The notes are taken without stepping a frame, so the failure
// has to be reported within the call, and the error has to name the missing text.
TEST_F(Handshake, SaysWhichTextTheConfigurationLacks) {
  PackConfig(R"({"keyPrefix": "a", "ivPrefix": "b", "passPhrase": "c"})");
  Run("http:ConnectServer(note)");
  EXPECT_EQ(TakeNotes(), "false");
  EXPECT_THAT(TakeErrors(), HasSubstr("certificateSalt"));
}

// Four answers are unusable in different ways; the last parses as a message but holds a key that
// decrypts nothing. The fetch goes on until the server's normal answer, which makes 4 + 1 = 5
// posts, and the callback is called once, at the end.
TEST_F(Channel, FetchesTheContentKeyUntilOneDecrypts) {
  GetRSAKeyResp broken;
  broken.set_privatekey("<RSAKeyValue/>");
  for (const ServerReply& reply :
       {ErrorReply(950), ServerReply(RawReply{}), ReplyWithBytes("\xff"), ReplyWith(broken)}) {
    server.Game().Script("getRSAKey", reply);
  }
  Run("Lib.RSADecoder.instance:CheckRSAKey(noting('fetched'))");
  StepUntil([this] { return HasNotes(); });
  EXPECT_EQ(Settle(), "fetched");
  EXPECT_EQ(posts.size(), 5u);
  EXPECT_EQ(RSADecoder::instance().Decode(XxteaEncrypt("script", kContentKey)), "script");
  EXPECT_THAT(TakeErrors(), HasSubstr("cannot be decrypted"));
}

TEST_F(Channel, LetsScriptsSetTheContentKeyAndKeepsItWhenTheTextsGiveNone) {
  // Sixteen characters, the key length that XXTEA works with.
  constexpr const char* kOtherKey = "another key 16 b";
  const GetRSAKeyResp wrapped = WrapContentKey(kOtherKey);
  // The texts are handed over as globals because encrypted bytes and XML could break the quoting
  // of a script.
  SetGlobal("privateKey", wrapped.privatekey());
  SetGlobal("decryptKey", wrapped.decryptkey());
  SetGlobal("encrypted", XxteaEncrypt("script", kOtherKey));
  // A good pair of texts replaces the key. A bad private key or a bad wrapped key gives false and
  // leaves the earlier key in force, so the same text still decodes. Text that was never encrypted
  // decodes to nil, while empty text stays empty and is no failure.
  Run(R"(
    local decoder = Lib.RSADecoder.instance
    note(decoder:ResetXxKey(privateKey, decryptKey), decoder:Decode(encrypted))
    note(decoder:ResetXxKey("<RSAKeyValue/>", decryptKey), decoder:ResetXxKey(privateKey, "*"), decoder:Decode(encrypted))
    note(decoder:Decode("not encrypted"), decoder:Decode("") == "")
  )");
  EXPECT_EQ(TakeNotes(), "true script, false false script, nil true");
  EXPECT_THAT(TakeErrors(), HasSubstr("cannot be decrypted"));
  // The certificate is the MD5 of the identifier, a text that the caller does not pass, and the
  // random text, joined in that order.
  EXPECT_EQ(Eval("http:GenCertif('phone', '0123456789abcdef')").AsText(), Md5("phoneZq7#sLt0123456789abcdef"));
}

// Scripts may use transfers without a channel. The three here are a GET that is answered, a GET to
// a port where nobody listens, and a POST whose URL header names the request for the server.
TEST_F(Channel, GivesScriptsTheWebTransferItself) {
  const LoopbackPeer deaf;
  Run(fmt::format(R"(
    transfers = {{ Lib.WWWAdapter.WWWGet("{0}pay"), Lib.WWWAdapter.WWWGet("{1}"),
                  Lib.WWWAdapter.WWWPost("{0}", "\0\0\0\0", {{ URL = "echo", Session = "none" }}) }}
  )",
                  server.Url(), deaf.Url()));
  StepUntil([this] { return Eval("transfers[1].isDone and transfers[2].isDone and transfers[3].isDone").AsFlag(); });
  // Byte 84 is the "T" that begins the page. The refused transfer has error 800 and no bytes, so
  // byte(1) gives nil, yet its progress is 1.0 because it is finished. Dispose is called twice
  // since a second call must do nothing.
  Run(R"(
    for _, transfer in ipairs(transfers) do
      note(transfer.error, transfer.bytes:byte(1), transfer.progress)
      transfer:Dispose()
      transfer:Dispose()
    end
  )");
  EXPECT_EQ(TakeNotes(), "nil 84 1.0, 800 nil 1.0, nil 1 1.0");
  EXPECT_EQ(server.Game().Requests("echo").at(0).headers.at("Session"), "none");
}

TEST_F(Channel, SendsItsHeadersInOrderAndTheTutorialsOnlyOnce) {
  // Six frames of 0.25 seconds bring the clock to 1.5 seconds, which the Timestamp header gives in
  // milliseconds as 1500.
  RunFramesOf(6, 0.25);
  Run(R"(
    Lib.AppData.instance.Version, Lib.AppData.instance.SysTblVersion = 3, 4
    http.language, http.version, http.guiding, http.guideId = "en", "1.2", true, 9
    ask("GameHttpRequest", "buy")
  )");
  const HttpHeaders expected = {{"Session", HttpBehaviour::instance().Http().cookie},
                                {"Accept", "application/x-protobuf"},
                                {"Content-Type", "application/x-protobuf"},
                                {"URL", "buy"},
                                {"Retry", "False"},
                                {"Timestamp", "1500"},
                                {"lan", "en"},
                                {"ResVersion", "3"},
                                {"SysTblVersion", "4"},
                                {"version", "1.2"},
                                {"guiding", "True"},
                                {"guideId", "9"}};
  EXPECT_EQ(posts.at(0), expected);
  Settle();
  // The second request shows what lasts: guiding and guideId have fallen back to False and 0 after
  // being sent once, an empty version leaves its header out, and the language message puts the
  // helper's language in place of the "en" that the script had set.
  Run("http.version = ''; Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_LanguageChanged); ask('GameHttpRequest', "
      "'buy')");
  EXPECT_EQ(Header("guiding") + Header("guideId") + Header("version"), "False0(absent)");
  EXPECT_EQ(Header("lan"), LocalizationHelper::instance().Language());
}

// The names of the headers as they came over the wire, but those that the transport adds of its own.
std::string HeaderNamesOf(const std::string& request) {
  std::vector<std::string> names;
  // The head is cut before the blank line, so its last header has no line end after it and the
  // search below stops there.
  const std::string head = request.substr(0, request.find("\r\n\r\n"));
  // The search begins at the first line end, which skips the request line.
  for (size_t line = head.find("\r\n"); line != std::string::npos; line = head.find("\r\n", line + 2)) {
    // In "POST / HTTP/1.1\r\nURL: buy" the line end is at 15 and the colon at 20, so the name
    // starts at 17 and is 20 - 15 - 2 = 3 characters long.
    const std::string name = head.substr(line + 2, head.find(':', line) - line - 2);
    if (name != "Host" && name != "Content-Length") names.push_back(name);
  }
  return Join(names, " ");
}

// A server that takes only headers in a certain order sees them so, whatever the script in between does with them.
TEST_F(Channel, AScriptsHookSendsTheHeadersInTheOrderThatItsTableWalks) {
  constexpr const char* kInOrder =
      "Session Accept Content-Type URL Retry Timestamp lan ResVersion SysTblVersion version "
      "guiding guideId";
  // What the script does, the names sent, and a header of them as it was sent.
  const std::tuple<const char*, std::string, const char*> hooks[] = {
      {"", kInOrder, "\r\nURL: buy\r\n"},
      // Put afresh, backwards; then one more, and one changed in its place.
      {R"(local names = {}
          for name in pairs(headers) do table.insert(names, 1, name) end
          for _, name in ipairs(names) do local value = headers[name]; headers[name] = nil; headers[name] = value end
          headers.Trace, headers.Session = "on", "s")",
       "guideId guiding version SysTblVersion ResVersion lan Timestamp Retry URL Content-Type Accept Session Trace",
       "\r\nSession: s\r\n"},
      // A table of the script's own, walked in an order of its own.
      {R"(local order = { "URL", "Content-Type", "Session", "Accept" }
          local own = {}
          for _, name in ipairs(order) do own[name] = headers[name] end
          headers = setmetatable(own, {
            __pairs = function(t)
              local i = 0
              return function() i = i + 1; if order[i] then return order[i], t[order[i]] end end, t, nil
            end })
          headers.Extra = "not walked")",
       "URL Content-Type Session Accept", "\r\nAccept: application/x-protobuf\r\n"},
      // Set past the table's own bookkeeping, which still must not lose it.
      {R"(rawset(headers, "Raw", "r"); headers.Late = "l"
          local last
          for name in pairs(headers) do last = name end
          assert(last == "Raw"))",
       std::string(kInOrder) + " Late Raw", "\r\nRaw: r\r\n"},
      // Removed, and put back past the bookkeeping, which still knows its place.
      {R"(local retry = headers.Retry; headers.Retry = nil; rawset(headers, "Retry", retry))", kInOrder, "\r\nRetry: "},
  };
  // An empty version would leave its header out, and kInOrder lists it.
  Run("http.version = '1.2'");
  // Each round has a peer of its own, so the bytes received belong to one request. HeaderNamesOf
  // lists what was really sent, which also shows that Extra stays behind when the script's own
  // walk does not yield it.
  for (const auto& [change, sent, header] : hooks) {
    LoopbackPeer server;
    server.Listen();
    // The hook notes the names before it makes its change, so the first expectation is the same
    // for every case. The doubled braces are for fmt; the single pair takes the change.
    Run(fmt::format(R"(
      Lib.SysDelegate.wwwPost = function(url, body, headers)
        local names = {{}}
        for name, value in pairs(headers) do names[#names + 1] = name end
        note(table.concat(names, " "), headers.URL, headers.Retry)
        {}
        return Lib.WWWAdapter.WWWPost(url, body, headers)
      end
      http.serverURL = "{}"
      ask("HttpRequest", "buy", false, false)
    )",
                    change, server.Url()));
    EXPECT_EQ(TakeNotes(), std::string(kInOrder) + " buy False");
    StepUntil([&] { return server.Received().find("\r\n\r\n") != std::string::npos; });
    EXPECT_EQ(HeaderNamesOf(server.Received()), sent) << change;
    EXPECT_THAT(server.Received(), HasSubstr(header));
    // The peer never answers, so hanging up is what ends the request. Otherwise it would keep the
    // channel busy and hold back the next round.
    server.Hangup();
    Settle();
  }
}

TEST_F(Channel, AppliesWhatEveryReplyCarriesBeforeTheCallerHearsOfIt) {
  // The scripted reply is a variant, so the HttpResp is taken out, filled and put back.
  server.Game().Script("buy", WithData(std::get<HttpResp>(ReplyWithBytes("bought"))));
  // The expected notes give the order: data items are broadcast first, versions and server time
  // are already in place when the callback runs, and the loading display goes away after it.
  Run(R"(
    Lib.MsgCenter.Subscribe(21, function(item) note(item.key, item.val) end)
    http:Request("buy", "", function(bytes)
      note(bytes, Lib.AppData.instance.Version, Lib.AppData.instance.SysTblVersion, Lib.TimeManager.instance.ServerTime)
    end, true, false)
  )");
  EXPECT_EQ(Settle(), "show, hero bytes, bought 1099511627776 6 7000, hide");

  // Sets everything back, so the values found below can only come from the error reply, which has
  // to be applied just like a successful one: 6 + 7000 = 7006.
  Run("Lib.AppData.instance:Clear(); Lib.TimeManager.instance.ServerTime = 0");
  server.Game().Script("buy", WithData(std::get<ExceptionDesp>(ErrorReply(950))));
  Run("ask('HttpRequest', 'buy')");
  EXPECT_EQ(Settle(), "hero bytes, Error: <950> [OK]");
  EXPECT_EQ(AppData::instance().SysTblVersion + TimeManager::instance().ServerTime(), 7006);
}

TEST_F(Channel, SendsOneRequestAtATimeEvenWhenACallbackFails) {
  Run(R"(
    http:GameHttpRequest("first", Lib.LuaHttpParam.CreateHttpParam(), function() error("broken") end, true, false)
    ask("GameHttpRequest", "second")
    ask("InfoHttpRequest", "beside", true)
  )");
  // "second" waits behind "first" on the same channel, while "beside" goes out at once on another.
  EXPECT_EQ(posts.size(), 2u);
  // The loading display must be hidden and the queue must move on although the first callback
  // threw. The reply to "beside" may come at any point, so it is looked for separately.
  EXPECT_THAT(Settle(), testing::AllOf(testing::ContainsRegex("^show.*hide.*reply second"), HasSubstr("reply beside")));
  EXPECT_THAT(TakeErrors(), HasSubstr("broken"));
}

// Between the failure and the press the request still owns its channel, so "next" appears only
// after the retried reply.
TEST_F(Channel, RetriesWithTheFirstAttemptsHeadersAndHoldsOtherRequestsBack) {
  FailNext("buy");
  Run("http.guiding, http.guideId = true, 9; ask('GameHttpRequest', 'buy', true, true); ask('GameHttpRequest', "
      "'next')");
  const std::string timestamp = Header("Timestamp");
  EXPECT_EQ(Settle(), "show, hide, Error: no network [Retry]");
  // Moves the clock on by a second, so a retry with a fresh stamp would differ from the first
  // attempt.
  RunFramesOf(4, 0.25);
  // The copy outlives the warning. Calling it after the press must not send the request again,
  // hence two posts: the attempt and one retry.
  const ActionDelegate button = warningAction;
  PressWarning();
  button();
  EXPECT_EQ(posts.size(), 2u);
  // An ordinary second request would carry False and 0 here; a retry repeats the tutorial headers
  // of its first attempt.
  EXPECT_EQ(Header("Retry") + Header("Timestamp") + Header("guiding") + Header("guideId"),
            "True" + timestamp + "True9");
  EXPECT_EQ(Settle(), "show, reply buy, hide, reply next");
}

TEST_F(Channel, ARetryRepeatsItsOwnStampThoughASessionWasOpenedMeanwhile) {
  FailNext("check");
  Run("ask('HttpRequest', 'check', false, true)");
  const std::string timestamp = Header("Timestamp");
  Settle();
  RunFramesOf(4, 0.25);
  // A new handshake falls between the failure and the press. The pending retry must keep its first
  // stamp and still be accepted under the new session.
  Connect();
  PressWarning();
  EXPECT_EQ(Header("Retry") + Header("Timestamp"), "True" + timestamp);
  EXPECT_EQ(Settle(), "reply check");
}

TEST_F(Channel, GoesIdleWhenItsRetryWarningIsTakenAway) {
  FailNext("buy");
  Run("ask('GameHttpRequest', 'buy', false, true); ask('GameHttpRequest', 'next')");
  Settle();
  // Dropping the action is the only sign that the warning was closed without a press. The channel
  // has to notice by itself, give up "buy" and go on, or "next" would wait for ever.
  warningAction = nullptr;
  RunFrame(0);
  EXPECT_EQ(Settle(), "reply next");
}

TEST_F(Channel, RetriesWithoutAskingInTheBackgroundOrWithoutAWarningHook) {
  // The first poll may not be retried and uses up one failure in silence. The second fails twice
  // and then succeeds, which makes 1 + 3 = 4 posts and a single reply.
  for (int i = 0; i < 3; ++i) FailNext("poll");
  Run("ask('InfoHttpRequest', 'poll', true, false); ask('InfoHttpRequest', 'poll', true, true)");
  EXPECT_EQ(Settle(), "reply poll");
  EXPECT_EQ(posts.size(), 4u);

  FailNext("buy");
  // With no hook to ask the player, a request that allows retries is sent again by itself, and the
  // failure is still logged.
  Run("Lib.SysDelegate.showWarning = nil; ask('GameHttpRequest', 'buy', false, true)");
  EXPECT_EQ(Settle(), "reply buy");
  EXPECT_THAT(TakeLog(), HasSubstr("<812>"));
}

// The address fails before anything is sent. Two posts are out when the script returns, and three
// frames add one each, 2 + 3 = 5. The frames last no time, so it is frames that are counted, not
// seconds. Without that wait the retries would follow each other endlessly inside one call.
TEST_F(Channel, WaitsAFrameBetweenRetriesThatFailAtOnce) {
  Run("http:SetGameHttpServerURL('no address'); ask('InfoHttpRequest', 'poll', false, true)");
  EXPECT_EQ(posts.size(), 2u);
  RunFramesOf(3, 0);
  EXPECT_EQ(posts.size(), 5u);
}

TEST_F(Channel, GivesTheResourceCheckLongerBeforeItTimesOut) {
  Run("assert(http.TIME_OUT_SEC == 10)");
  // For "buy", 4 * 5 = 20 frames of 0.25 seconds reach exactly 5 seconds and nothing may happen
  // yet; one more frame passes the limit. The resource check gets 120 frames in the same way.
  for (const auto& [name, seconds] : {std::pair("buy", 5), {"checkRESOURCE", 30}}) {
    server.Game().Script(name, Silence{});
    Run(fmt::format("ask('HttpRequest', '{}')", name));
    RunFramesOf(4 * seconds, 0.25);
    EXPECT_EQ(TakeNotes(), "");
    RunFrame(0.25);
    EXPECT_EQ(TakeNotes(), "Error: no network [OK]");
  }
}

TEST_F(Channel, CarriesOutTheServersAction) {
  // Actions 5 and 6 take effect at once, without a warning. The others show the server's text
  // first and act on its confirmation, if they do anything then. Action 3 ends the application, so
  // it has to come last: each round begins by checking that there is no exit code yet.
  const struct {
    int action;
    const char *atOnce, *onConfirmation;
  } cases[] = {
      {1, "Error: no [OK]", ""}, {2, "Error: no [OK]", "message 6"},   {4, "Error: no [OK]", "message 17"},
      {5, "message 19", ""},     {6, "hint <1102> 0, message 17", ""}, {7, "Error: no [OK]", "message 23"},
      {3, "Error: no [OK]", ""},
  };
  for (const auto& [action, atOnce, onConfirmation] : cases) {
    EXPECT_FALSE(Application::Current().ExitCode());
    server.Game().Script("buy", ErrorReply(950, action, "no"));
    Run("ask('InfoHttpRequest', 'buy', true, true)");
    EXPECT_EQ(Settle(), atOnce) << action;
    // For the actions that show no warning there is nothing to press, and this must leave no
    // notes.
    PressWarning();
    EXPECT_EQ(TakeNotes(), onConfirmation) << action;
  }
  EXPECT_EQ(Application::Current().ExitCode(), 0);
}

TEST_F(Channel, NeverTakesAnErrorReplyOrAMissingOneForSuccess) {
  // A serialised HttpResp with its version and nothing else.
  const std::string withoutResp = FrameReply(0, XxteaEncrypt("\x18\x01", HttpBehaviour::instance().Http().symKey));
  // The third reply is framed and encrypted with the session's key, so it can be read and fails
  // only because it has no response inside. None of the three may reach the callback, and although
  // retries are allowed, three requests make just three posts.
  for (const ServerReply& reply : {ErrorReply(0), ErrorReply(-5), ServerReply(RawReply{withoutResp})}) {
    server.Game().Script("buy", reply);
    Run("ask('GameHttpRequest', 'buy', true, true)");
    EXPECT_EQ(Settle(), "show, hide");
  }
  EXPECT_EQ(posts.size(), 3u);
  EXPECT_THAT(TakeErrors(), HasSubstr("code -5"));
}

TEST_F(Channel, WarnsAndGoesIdleWhenTheHookFails) {
  // The hook throws instead of returning a transfer. The channel must catch that, hide the loading
  // display and become idle within the call itself, so no frame is stepped before the checks.
  SysDelegate::Current().wwwPost = [](auto&&...) -> std::shared_ptr<AbstractWWWAdapter> { Fail("no transport"); };
  Run("ask('GameHttpRequest', 'buy', true, true)");
  EXPECT_EQ(TakeNotes(), "show, hide, Error: no network [OK]");
  EXPECT_FALSE(HttpBehaviour::instance().GameHttp().IsInRequest());
  EXPECT_THAT(TakeLog(), HasSubstr("no transport | "));
}

// The request name travels in the URL header, and the \1 in it is a control character. The request
// must fail as a transfer does, with error 800, and without connecting to the peer at all.
TEST_F(Channel, FailsARequestWhoseHeadersHttpCannotCarryAsATransferAndSaysWhy) {
  LoopbackPeer peer;
  peer.Listen();
  Run(fmt::format(R"(
    Lib.SysDelegate.showWarning = nil
    http.serverURL = "{}"
    ask("HttpRequest", "echo\1", true, false)
  )",
                  peer.Url()));
  EXPECT_EQ(Settle(), "show, hide");
  EXPECT_FALSE(peer.Accept());
  const std::string log = TakeLog() + TakeWarnings();
  EXPECT_THAT(log, HasSubstr(R"(The header "URL" has a value that HTTP cannot carry)"));
  EXPECT_THAT(log, HasSubstr("<800>"));
}

TEST_F(Channel, TellsANativeCallerOfAFailureOnceTheWarningIsGone) {
  // The last argument is the failure callback, which receives the server's action, or 0 when the
  // server gave none.
  const auto ask = [this](const ServerReply& reply) {
    server.Game().Script("online", reply);
    HttpBehaviour::instance().HttpRequest<RecordOnlineResp>(
        "online", RecordOnlineReq(), [this](const RecordOnlineResp&) { Note("reply"); }, false, false,
        [this](int action) { Note(fmt::format("failed {}", action)); });
    return Settle();
  };
  EXPECT_EQ(ask(ErrorReply(950, ExceptionDesp::Action_Relaunch)), "Error: <950> [OK]");
  // The action is carried out before the caller hears of the failure, and neither happens while
  // the warning is still open.
  PressWarning();
  EXPECT_EQ(TakeNotes(), "message 23, failed 7");

  EXPECT_EQ(ask(ReplyWithBytes("\xff")), "Error: no network [OK]");
  warningAction = nullptr;
  EXPECT_EQ(Settle(), "failed 0");
  // An empty body is a valid message with all its fields unset, so this is a success, unlike the
  // unreadable byte before it.
  EXPECT_EQ(ask(ReplyWithBytes("")), "reply");
}

TEST_F(Channel, ChecksDataByClassName) {
  CheckValueResp reply;
  reply.add_datas()->set_key("hero");
  server.Game().Script("checkValue", ReplyWith(reply));
  Run("Lib.MsgCenter.Subscribe(21, function(item) note(item.key) end); http:CheckData('checkValue', {'A', 'B'}, "
      "noting('done'))");
  EXPECT_EQ(Settle(), "show, hero, done, hide");
  // The class names are a repeated string in field 1: 0a is the tag, 01 the length, and 41 and 42
  // are "A" and "B".
  EXPECT_EQ(ToHex(server.Game().Requests("checkValue").at(0).bytes), "0a01410a0142");
}

TEST_F(Channel, AbortsItsTransferWhenDestroyed) {
  LoopbackPeer peer;
  peer.Listen();
  Run(fmt::format("http.serverURL = '{}'; ask('HttpRequest', 'buy')", peer.Url()));
  // Waits until the request has reached the peer, so a transfer is under way when its owner is
  // destroyed. The peer never answers, so the connection closes only if the client aborts it.
  StepUntil([&] { return !peer.Received().empty(); });
  HttpBehaviour::instance().Owner().DestroyNow();
  StepUntil([&] { return peer.OtherSideClosed(); });
}

TEST_F(Channel, SpeaksTlsToAnHttpsAddress) {
  LoopbackPeer peer;
  peer.Listen();
  Run(fmt::format("http.serverURL = 'https://127.0.0.1:{}/'; ask('HttpRequest', 'buy')", peer.Port()));
  // A TLS handshake record, where plain HTTP would begin with its method.
  StepUntil([&] { return peer.Received().size() >= 2; });
  EXPECT_EQ(peer.Received().substr(0, 2), "\x16\x03");
  // The peer cannot answer the handshake. Hanging up makes the request fail like any broken
  // connection, without waiting for the timeout.
  peer.Hangup();
  EXPECT_EQ(Settle(), "Error: no network [OK]");
}

}  // namespace
}  // namespace brenix
