/*
 * Drives WebRequest, from C++ and from scripts, against a loopback peer whose replies the test
 * writes by hand as raw HTTP. A test makes a request, steps the engine until the peer has received
 * it, sends a reply and steps again until the request is done. Requests that must be refused are
 * expected to be done as soon as they are made, without a single step, and to leave the peer with
 * no connection to accept.
 */
#include "engine/web/web_request.h"

#include "engine/platform/files.h"
#include "tests/support/library_test.h"
#include "tests/support/loopback.h"

namespace brenix {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class WebRequests : public LibraryTest {
 protected:
  WebRequests() { peer.Listen(); }

  std::string AwaitRequest(std::string_view ending = "\r\n\r\n") {
    StepUntil([&] { return peer.Received().ends_with(ending); });
    // Empties the peer's buffer while returning it, so that a second request on the same peer is
    // not matched against the bytes of the first.
    return std::exchange(peer.Received(), {});
  }

  LoopbackPeer peer;
};

TEST_F(WebRequests, PostRawBytesWithTheirHeadersInOrderAndReuseTheConnection) {
  for (int round = 0; round < 2; ++round) {
    // The s suffix keeps the leading NUL in the body; a plain literal would end at it and send
    // nothing.
    const auto request =
        WebRequest::Post(peer.Url(), "\0body"s, {{"Z", "1"}, {"Accept", "a/b"}, {"empty", ""}, {"A", "2"}});
    EXPECT_THAT(AwaitRequest("\r\n\r\n\0body"s), HasSubstr("\r\nZ: 1\r\nAccept: a/b\r\nempty:\r\nA: 2\r\n"));
    peer.Send("HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\nno");
    StepUntil([&] { return request->IsDone(); });
    EXPECT_EQ(request->StatusCode(), 503);
    EXPECT_EQ(request->Bytes(), "no");
    // A 503 with a whole body is an answer, not a failure: the status tells of it and the error
    // stays empty.
    EXPECT_FALSE(request->GetError());
  }
}

TEST_F(WebRequests, ReportProgressAndFailOnACutBody) {
  Run(fmt::format("request = Engine.WebRequest.Get('{}')", peer.Url()));
  AwaitRequest();
  peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
  // Two of the eight promised bytes make 2 / 8 = 0.25, which a float holds exactly, so the
  // comparison needs no tolerance.
  StepUntil([this] { return Eval("request.progress").AsFloat() == 0.25; });
  peer.Hangup();
  StepUntil([this] { return Eval("request.isDone").AsFlag(); });
  Run("assert(request.error)");
}

TEST_F(WebRequests, FailAtOnceOnOtherSchemesAndOnSmuggledHeaders) {
  // The file really exists, so the refusals below come from the scheme or the path and not from a
  // missing file.
  WriteFileAtomically(PackageFolder() + "/list.txt", "text");
  const std::string path = PackageFolder() + "/list.txt";
  for (const auto& request :
       {WebRequest::Get("file://" + path), WebRequest::Get(path), WebRequest::Get("127.0.0.1"),
        WebRequest::Get(peer.Url(), {{"A", "1\r\nB: 2"}}), WebRequest::Get(peer.Url(), {{"A\n", ""}}),
        WebRequest::GetPackageFile("../list.txt"), WebRequest::GetPackageFile(path)}) {
    EXPECT_TRUE(request->IsDone() && request->GetError()) << request->Url();
  }
  EXPECT_FALSE(peer.Accept());
  // The same file is readable by its name relative to the package, and its bytes are there without
  // stepping.
  EXPECT_EQ(WebRequest::GetPackageFile("list.txt")->Bytes(), "text");
}

// A server refuses the whole request for one such header, or reads it otherwise than it was meant, so none goes out.
TEST_F(WebRequests, RefuseAtOnceAHeaderThatHttpCannotCarryAndNameIt) {
  // A header, and how the error names it and its fault.
  const std::tuple<std::string, std::string, std::string> refused[] = {
      {"X(P)", "1", R"-("X(P)" has a name)-"},   {"X@Y", "1", R"-("X@Y" has a name)-"},
      {"X/Y", "1", R"-("X/Y" has a name)-"},     {"{X}", "1", R"-("{X}" has a name)-"},
      {"X Y", "1", R"-("X Y" has a name)-"},     {"X\tY", "1", R"-("X\tY" has a name)-"},
      {"é", "1", R"-("é" has a name)-"},         {"X\1", "1", R"-("X\x01" has a name)-"},
      {"X\177", "1", R"-("X\x7f" has a name)-"}, {"", "1", R"-("" has a name)-"},
      {"Foo", "a\1b", R"-("Foo" has a value)-"}, {"Foo", "a\177", R"-("Foo" has a value)-"},
      {"Foo", "a\rb", R"-("Foo" has a value)-"}, {"URL", "echo\1", R"-("URL" has a value)-"},
  };
  for (const auto& [name, value, said] : refused) {
    // A valid header goes first, which shows that one bad header refuses the whole request.
    const auto request = WebRequest::Post(peer.Url(), "body", {{"Accept", "a/b"}, {name, value}});
    ASSERT_TRUE(request->IsDone()) << said;
    EXPECT_EQ(request->GetError(), "The header " + said + " that HTTP cannot carry");
  }
  EXPECT_FALSE(peer.Accept());

  // The other side of the rule: a tab and non-ASCII text may stand in a value, and all this
  // punctuation in a name.
  const auto request = WebRequest::Get(peer.Url(), {{"X-Token", "a\tb é"}, {"!#$%&'*+-.^_`|~09Az", "1"}});
  EXPECT_THAT(AwaitRequest(), HasSubstr("\r\nX-Token: a\tb é\r\n!#$%&'*+-.^_`|~09Az: 1\r\n"));
}

TEST_F(WebRequests, FollowNoRedirectToAFile) {
  const auto request = WebRequest::Get(peer.Url());
  AwaitRequest();
  peer.Send("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
  StepUntil([&] { return request->IsDone(); });
  EXPECT_TRUE(request->GetError());
  // The redirect has an empty body of its own, so any bytes here would have come from the file.
  EXPECT_EQ(request->Bytes(), "");
}

}  // namespace
}  // namespace brenix
