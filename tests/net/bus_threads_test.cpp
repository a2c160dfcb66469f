/*
 * Drives the script side of the chat bus against a bus server on the loopback address and checks
 * both the frames the server received and the notes the handlers made. Connect opens the
 * connection, AwaitFrames waits for what the server saw, and RoundTrip waits until earlier traffic
 * has been handled and returns the notes. The tests cover the format of frames, delivery to
 * handlers, lost connections, pings, retries, closing and the list of chat items.
 */
#include "net/bus/chat_manager.h"
#include "tests/support/library_test.h"
#include "tests/support/loopback.h"
#include "tools/server/bus_server.h"

namespace brenix {
namespace {

using testing::HasSubstr;

constexpr const char* kRegisterRoom =
    R"({"type":"register","address":"room","replyAddress":null,"body":null,"headers":null})";

class EventBus : public LibraryTest {
 protected:
  EventBus() { Run("chat = Lib.ChatManager.instance; chat:init()"); }

  // The 5000 is the time-out in milliseconds, on which the ping test relies, and the 2 is the
  // number of silent attempts before onRetry is asked. onRetry is pasted in as Lua source, so
  // "nil" means no callback.
  void Connect(int port, const char* onRetry = "nil") {
    Run(fmt::format("assert(chat:Connect('127.0.0.1', {}, 65536, 5000, 0, 2, 0, {}) == Lib.ConnectResult.ok)", port,
                    onRetry));
  }

  // Everything that was sent before has been dealt with when this returns.
  std::string RoundTrip() {
    // Frames keep their order on a connection, so the answer to this request comes after all that
    // was sent earlier. It needs a server that answers; with a silent one the wait would not
    // succeed.
    Run("answered = false; chat:Request('sync', nil, '', function() answered = true end)");
    StepUntil([this] { return Eval("answered").AsFlag(); });
    return TakeNotes();
  }

  void AwaitFrames(const char* text, int count) {
    // The count is exact and covers all frames the server has kept. If more than that arrive
    // before the check, the wait cannot succeed.
    StepUntil([&] { return testing::Value(server.Frames(), testing::Contains(HasSubstr(text)).Times(count)); });
  }

  BusServer server;
};

TEST_F(EventBus, WritesEveryMemberOfEachFrameInOrder) {
  Connect(server.Port());
  Run(R"(
    chat:Register("room", print)
    chat:Send("a", nil, "你好")
    chat:Publish("b", { from = "me" }, nil)
    chat:Unregister("room")
  )");
  RoundTrip();
  std::vector<std::string> frames = server.Frames();
  // The four calls and the request of RoundTrip make five frames; anything after them is cut off.
  frames.resize(5);
  EXPECT_THAT(
      frames,
      testing::ElementsAre(
          kRegisterRoom, R"({"type":"send","address":"a","replyAddress":null,"body":{"msg":"你好"},"headers":{}})",
          R"({"type":"publish","address":"b","replyAddress":null,"body":{"msg":null},"headers":{"from":"me"}})",
          R"({"type":"unregister","address":"room","replyAddress":null,"body":null,"headers":null})",
          testing::ContainsRegex(R"("address":"sync","replyAddress":"[-0-9a-f]{36}")")));
  // While connected, a second Connect answers so without regard to its empty arguments.
  Run("assert(chat:isConnected() and chat:Connect('', 0, 0, 0, 0, 0, 0) == Lib.ConnectResult.connected)");
}

TEST_F(EventBus, HandsMessagesToEachHandlerInOrderAndRepliesOnce) {
  Connect(server.Port());
  Run(R"(
    local first = noting("first")
    chat:Register("room", first)
    chat:Register("room", first)
    chat:Register("room", function() error("broken") end)
    chat:Register("room", function(text) note("last", text); chat:Unregister("room") end)
    chat:Publish("room", nil, "hello")
    chat:Publish("room", nil, "too late")
    chat:Request("echo", {}, "back", noting("reply"))
  )");
  // The handler registered twice is called once, and the broken one does not keep the next from
  // its turn. Unregistering clears the whole address, so nobody hears "too late".
  EXPECT_EQ(RoundTrip(), "first hello, last hello, reply nil back");
  EXPECT_THAT(TakeErrors(), HasSubstr("broken"));
}

TEST_F(EventBus, SkipsFramesThatItCannotUse) {
  Connect(server.Port());
  Run("chat:Register('room', note)");
  RoundTrip();
  // Only the last frame is usable: headers may be missing, a body may not. The others must neither
  // reach the handler nor end the connection.
  for (const char* frame : {"", "[1]", R"({"type":"err","address":"room","body":{"msg":"no"}})",
                            R"({"type":"message","address":"room"})", R"({"type":"message","address":"x","body":{}})",
                            R"({"type":"message","address":"room","body":{"msg":"without headers"}})"}) {
    server.SendFrame(frame);
  }
  EXPECT_EQ(RoundTrip(), "without headers");
  EXPECT_THAT(TakeWarnings(), testing::AllOf(HasSubstr("no JSON object"), HasSubstr("without a body")));
}

TEST_F(EventBus, RegistersAgainAndFailsPendingRequestsAfterALostConnection) {
  server.SetSilent(true);
  Connect(server.Port());
  Run("chat:Register('room', note); chat:Request('slow', nil, '', noting('reply'))");
  // The request must have reached the server before the connection is dropped, so that it is truly
  // pending.
  AwaitFrames("slow", 1);
  server.DropConnections();
  AwaitFrames(kRegisterRoom, 2);
  EXPECT_EQ(TakeNotes(), "reply connection error or time out nil");
}

TEST_F(EventBus, ABusThatCutsEveryThirdFrameIsJoinedAgainWithNothingLost) {
  // The register and the messages a and b are three frames, so the first cut falls on b. It must
  // still be noted exactly once.
  BusServer cutting(0, /*keepFrames=*/true, /*cutEvery=*/3);
  Connect(cutting.Port());
  Run("chat:Register('room', note) chat:Publish('room', nil, 'a') chat:Publish('room', nil, 'b')");
  // The second registration is awaited so that c is not published before the room is joined again.
  StepUntil([&] { return testing::Value(cutting.Frames(), testing::Contains(std::string(kRegisterRoom)).Times(2)); });
  Run("chat:Publish('room', nil, 'c')");
  EXPECT_EQ(RoundTrip(), "a, b, c");
}

TEST_F(EventBus, PingsOncePerTimeOutAndReconnectsWhenUnanswered) {
  constexpr const char* kPing = R"("address":"p")";
  Connect(server.Port());
  Run("chat:Register('room', note)");
  AwaitFrames(kPing, 1);
  RoundTrip();
  server.SetSilent(true);
  // 20 frames of 0.25 seconds make up the time-out of 5 seconds, which brings the second ping.
  // After 19 more, at 4.75 seconds, the connection still stands; the next frame completes the
  // time-out and forces a new one.
  RunFramesOf(20, 0.25);
  AwaitFrames(kPing, 2);
  RunFramesOf(19, 0.25);
  AwaitFrames(kRegisterRoom, 1);
  RunFrame(0.25);
  AwaitFrames(kRegisterRoom, 2);
  StepUntil([this] { return server.ConnectionCount() == 1; });
}

TEST_F(EventBus, AsksTheScriptAfterItsSilentAttemptsAndTellsItHowManyWereMade) {
  const auto lostConnections = [this] {
    const std::string warnings = TakeWarnings();
    int count = 0;
    // Moving on by one character from each match is enough to count it once.
    for (size_t at = 0; (at = warnings.find("lost its connection", at)) != std::string::npos; ++at) ++count;
    return count;
  };
  LoopbackPeer deaf;
  Connect(deaf.Port(), "function(times, retry) note(times); again = retry end");
  StepUntil([this] { return HasNotes(); });
  EXPECT_EQ(TakeNotes(), "2");
  // The first connect, and the two attempts after it.
  EXPECT_EQ(lostConnections(), 3);
  Run("again()");
  StepUntil([this] { return HasNotes(); });
  // The number goes on from 2 to 4, as attempts are summed over all rounds and the first connect
  // is not among them.
  EXPECT_EQ(TakeNotes(), "4");
  EXPECT_EQ(lostConnections(), 2);
  deaf.Listen();
  Run("again()");
  StepUntil([] { return ChatManager::instance().isConnected(); });
}

TEST_F(EventBus, AnswersANetworkErrorOnlyWhenNoAttemptCanBeMade) {
  Run("assert(chat:Connect('a.host.name', 80, 1024, 1000, 0, 1, 0, noting('retry')) == "
      "Lib.ConnectResult.networkError)");
  RunFrames(3);
  // The error is already the result of Connect, so the retry callback must stay quiet. The manager
  // can be connected afterwards as usual.
  EXPECT_EQ(TakeNotes(), "");
  Connect(server.Port());
  RoundTrip();
}

TEST_F(EventBus, CanBeClosedFromInsideAHandler) {
  Connect(server.Port());
  Run(R"(
    chat:Register("room", function(text) note(text); chat:close() end)
    chat:Publish("room", nil, "one")
    chat:Publish("room", nil, "two")
  )");
  StepUntil([this] { return HasNotes() && server.ConnectionCount() == 0; });
  // The second message is dropped even if it had already arrived, since closing takes effect
  // within the handler.
  EXPECT_EQ(TakeNotes(), "one");
  EXPECT_THAT(ErrorOf("chat:Send('a', nil, '')"), HasSubstr("init"));
}

TEST_F(EventBus, KeepsOneChatItemMoreThanItsLimit) {
  Run(R"(
    chat.MaxChatCount = 2
    for _, item in ipairs({ "A", "B", "C", "D" }) do chat:addChatItem(1, item, 0) end
    note(chat:HasNewChat(), chat:decodeFrombase64(chat:encodeTobase64("text")), table.unpack(chat:ChatItems()))
    chat:ClearChatData()
    note(#chat:ChatItems())
  )");
  // With a limit of 2, three items stay: A is dropped only when D arrives.
  EXPECT_EQ(TakeNotes(), "true text B C D, 0");
  EXPECT_THAT(ErrorOf("chat:decodeFrombase64('*')"), HasSubstr("Base64"));
}

}  // namespace
}  // namespace brenix
