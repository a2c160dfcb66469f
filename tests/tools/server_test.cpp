/*
 * Talks to the server as the game does, with typed requests through HttpBehaviour and plain
 * downloads by address, and checks its answers. StandIn connects in its constructor, so its tests
 * begin with a session; ServerProgram does not, since its test makes the handshakes itself. That
 * test also starts the server as a program of its own and compares it with the in-process one.
 */
#include "engine/platform/files.h"
#include "engine/web/web_request.h"
#include "net/http/http_behaviour.h"
#include "proto/update.pb.h"
#include "tests/support/loopback.h"
#include "tests/support/net_test.h"
#include "tests/support/process.h"

namespace brenix {
namespace {

class StandIn : public NetTest {
 protected:
  StandIn() { Connect(); }

  template <class Reply>
  Reply Ask(const char* name, const google::protobuf::Message& request) {
    Reply answer;
    // The callback writes to a local variable, which is sound because Settle steps frames until
    // the request is over before Ask returns. Settle must answer nothing, so a warning, hint or
    // message along the way fails the test.
    HttpBehaviour::instance().HttpRequest<Reply>(
        name, request, [&](const Reply& reply) { answer = reply; }, false, false);
    EXPECT_EQ(Settle(), "");
    return answer;
  }

  std::string Download(const std::string& url) {
    const auto request = WebRequest::Get(url);
    StepUntil([&] { return request->IsDone(); });
    // The answer is the status and the body, so a 404 with an empty body reads "404 " with the
    // space.
    return fmt::format("{} {}", request->StatusCode(), request->Bytes());
  }
};

TEST_F(StandIn, OffersAnUpdateToOtherVersionsAndServesOnlyItsFolder) {
  const std::string folder = CacheFolder() + "/update";
  // The folder does not exist yet, so there is nothing to offer.
  EXPECT_THROW(server.OfferUpdate(folder), Error);
  WriteFileAtomically(folder + "/version.txt", "1.1\n");
  WriteFileAtomically(folder + "/fileInfos.txt", "lua,abc,12\r\n");
  WriteFileAtomically(folder + "/1.zip", "zip");
  // This file lies beside the served folder, for the attempt below to reach it from there.
  WriteFileAtomically(CacheFolder() + "/secret", "secret");
  server.OfferUpdate(folder);

  CheckResourceReq request;
  request.set_version("1.0");
  const auto offer = Ask<CheckResourceResp>("CheckResource", request);
  EXPECT_EQ(offer.status(), CheckResourceStatus::update);
  // The line end in version.txt is not part of the version.
  EXPECT_EQ(offer.version(), "1.1");
  EXPECT_EQ(offer.updatesavedfiles(0).filepath(), "lua");
  ASSERT_EQ(offer.updatefiles_size(), 1);
  // The size is that of the file "zip", three bytes.
  EXPECT_EQ(offer.updatefiles(0).size(), 3);

  // A scripted answer serves one download: the first gets the 503, and the second the file.
  server.ScriptDownload("1.zip", {"busy", 503});
  EXPECT_EQ(Download(offer.updatefiles(0).url()), "503 busy");
  EXPECT_EQ(Download(offer.updatefiles(0).url()), "200 zip");
  // `%2f` is an encoded slash, so the decoded path would be ../secret, outside the folder.
  EXPECT_EQ(Download(server.ServeFolder(folder) + "..%2fsecret"), "404 ");
  // A client that already has the offered version gets no update.
  request.set_version("1.1");
  EXPECT_EQ(Ask<CheckResourceResp>("CheckResource", request).status(), 0);
}

// Under this seed the fifth reply is cut short and the tenth has a byte changed; under others a reply may also be
// dropped or delayed.
TEST_F(StandIn, SpoilsEveryFifthReplyAsItsSeedDecides) {
  // A second server with a fault seed; the fixture's own has none set.
  StandInServer bad({.contentKey = kContentKey, .faultSeed = 4});
  const std::string folder = CacheFolder() + "/served", whole = "0123456789abcdef";
  WriteFileAtomically(folder + "/file", whole);
  const std::string url = bad.ServeFolder(folder) + "file";
  std::vector<std::string> replies;
  for (int i = 0; i < 10; ++i) replies.push_back(Download(url));
  // The first 8 of the 16 bytes arrived, still with status 200.
  EXPECT_EQ(replies[4], "200 01234567");
  EXPECT_NE(replies[9], "200 " + whole);
  // 16 bytes and the four characters of "200 " make 20, so the tenth reply has its full length and
  // differs in content alone.
  EXPECT_EQ(replies[9].size(), whole.size() + 4);
  // With the whole replies removed, exactly the two spoilt ones of ten may remain.
  std::erase(replies, "200 " + whole);
  EXPECT_EQ(replies.size(), 2);
}

TEST_F(StandIn, RemembersTheTutorialForEachDeviceAcrossSessions) {
  GuideFinishedReq report;
  report.mutable_module()->set_moduleid(4);
  Ask<GuideFinishedResp>("guideFinished", report);
  // A report without a module adds nothing, so one module is counted below.
  Ask<GuideFinishedResp>("guideFinished", GuideFinishedReq());
  // Connecting again makes the handshake anew, and the count must outlast it. The second time the
  // device's id has changed, and that device has finished nothing.
  Connect();
  EXPECT_EQ(Ask<CheckGuideResp>("checkGuide", CheckGuideReq()).modules_size(), 1);
  Run("http.udid = 'another'");
  Connect();
  EXPECT_EQ(Ask<CheckGuideResp>("checkGuide", CheckGuideReq()).modules_size(), 0);
}

TEST_F(StandIn, LogsAnUnknownSessionOut) {
  // Overwrites the cookie that Connect obtained, so the server does not know the session.
  HttpBehaviour::instance().Http().cookie = "forged";
  Run("ask('HttpRequest', 'echo')");
  EXPECT_EQ(Settle(), "Error: The session has expired [OK]");
  // Message 6 is sent by the warning's action, so it comes after the press and was not in Settle's
  // answer.
  PressWarning();
  EXPECT_EQ(TakeNotes(), "message 6");
}

TEST_F(StandIn, RefusesAPortThatIsTaken) {
  // The last colon is the one before the port; the scheme has a colon too.
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  EXPECT_THROW(StandInServer({.port = port}), Error);
}

using ServerProgram = NetTest;

TEST_F(ServerProgram, TakesTheHandshakeTextsOfTheGamesOwnConfiguration) {
  const std::string own =
      R"({"keyPrefix": "abcd", "ivPrefix": "efgh", "passPhrase": "knotRope", "certificateSalt": "pepper7"})";
  const std::string key = folder / "key", config = folder / "config.json";
  WriteFileAtomically(key, kContentKey);
  // One of the four texts is left out, and the program must exit with 1 and name it.
  WriteFileAtomically(config, R"({"keyPrefix": "abcd", "ivPrefix": "efgh", "passPhrase": "knotRope"})");
  Process refusing({ProgramPath("brenix-server"), "--key-file", key, "--config", config});
  EXPECT_EQ(refusing.Wait(), 1);
  EXPECT_TRUE(Contains(refusing.Output(), "certificateSalt"));

  WriteFileAtomically(config, own);
  Process program({ProgramPath("brenix-server"), "--key-file", key, "--config", config});
  // The program prints its address as its first line. Waiting for the line feed makes sure that
  // the whole address is there before it is cut out.
  ASSERT_TRUE(Eventually([&] { return program.Output().find('\n') != std::string::npos; })) << program.Output();
  // The client's package gets the same four texts as the program. The in-process server keeps
  // other ones, so its handshake must answer "false".
  PackConfig(own);
  // This server, and then the in-process one, which keeps the sample's texts.
  for (const auto& [url, expected] :
       {std::pair(program.Output().substr(0, program.Output().find('\n')), "true"), std::pair(server.Url(), "false")}) {
    Run(fmt::format("http.serverURL = '{}'; http:ConnectServer(note)", url));
    StepUntil([this] { return HasNotes(); });
    EXPECT_EQ(TakeNotes(), expected);
  }
}

}  // namespace
}  // namespace brenix
