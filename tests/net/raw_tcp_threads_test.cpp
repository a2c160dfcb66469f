/*
 * Checks RawTCP over real local sockets: a frame is a four-byte length, highest byte first, and
 * then its payload. The tests queue data with SendAsync, poll TryGet for messages and look at the
 * peer's side of the connection. A successful connect arrives as a message with connectFlag, ahead
 * of any data.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "net/bus/raw_tcp.h"
#include "tests/support/loopback.h"

namespace brenix {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr int kBufferSize = 65536;
// In milliseconds.
constexpr int kTimeout = 20'000;

// If nothing comes in time, it returns a message with an error, so the test fails without reading
// an empty optional.
RawTCP::Message Next(RawTCP& tcp) {
  std::optional<RawTCP::Message> message;
  EXPECT_TRUE(Eventually([&] { return (message = tcp.TryGet()).has_value(); }));
  return message.value_or(RawTCP::Message{.err = "nothing came"});
}

// The count includes the descriptor that the iterator itself holds, which is the same in every
// call.
auto OpenDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

class RawTcp : public testing::Test {
 protected:
  RawTcp() { peer.Listen(); }

  LoopbackPeer peer;
};

TEST_F(RawTcp, SendsWhatWasQueuedWhileConnectingInOrderAndSkipsEmptyFrames) {
  RawTCP tcp("127.0.0.1", peer.Port(), kBufferSize, kTimeout);
  const std::string large(40'000, 'x');
  for (const std::string& payload : {"one"s, ""s, large}) tcp.SendAsync(payload);
  EXPECT_TRUE(Next(tcp).connectFlag);
  // 40,000 is 0x9c40. The empty payload leaves no header behind.
  const std::string expected = "\0\0\0\3one\0\0\x9c\x40"s + large;
  EXPECT_TRUE(Eventually([&] { return peer.Received() == expected; }));
}

TEST_F(RawTcp, PutsFramesTogetherHoweverTheyAreCut) {
  RawTCP tcp("127.0.0.1", peer.Port(), kBufferSize, kTimeout);
  const std::string large(40'000, 'x');
  // The cuts fall inside a header and inside a payload, and the middle piece also holds a whole
  // empty frame, which is delivered when received.
  for (const std::string& piece : {"\0\0"s, "\x9c\x40"s + large + "\0\0\0\0\0\0\0\2h"s, "i"s}) peer.Send(piece);
  EXPECT_TRUE(Next(tcp).connectFlag);
  EXPECT_EQ(Next(tcp).bytes, large);
  EXPECT_EQ(Next(tcp).bytes, "");
  EXPECT_EQ(Next(tcp).bytes, "hi");
}

TEST_F(RawTcp, ClosesInOrderWithoutAnError) {
  RawTCP tcp("127.0.0.1", peer.Port(), kBufferSize, kTimeout);
  EXPECT_TRUE(Next(tcp).connectFlag);
  tcp.CloseAsync();
  tcp.SendAsync("late");
  EXPECT_FALSE(tcp.connected() || tcp.connecting() || tcp.closed());
  EXPECT_TRUE(Eventually([&] { return peer.OtherSideClosed(); }));
  EXPECT_EQ(peer.Received(), "");
  EXPECT_FALSE(tcp.TryGet());
}

TEST_F(RawTcp, ReportsAPeerThatHangsUpOnceEvenWhileWritingToIt) {
  RawTCP tcp("127.0.0.1", peer.Port(), kBufferSize, kTimeout);
  // Far more than a peer that does not read will take in, so writing is still going on when it
  // hangs up. The unfinished frame it sent must not be delivered.
  for (int i = 0; i < 8; ++i) tcp.SendAsync(std::string(1 << 20, 'x'));
  peer.Send("\0\0\0\5ha"s);
  EXPECT_TRUE(Next(tcp).connectFlag);
  peer.Hangup();
  EXPECT_FALSE(Next(tcp).isSuccess());
  EXPECT_FALSE(tcp.connected());
  EXPECT_FALSE(tcp.TryGet());
}

TEST_F(RawTcp, ClosesOnAnImpossibleLength) {
  // The first length is -1 if read as signed; the second is one byte more than 16 MiB.
  for (const std::string& header : {"\xff\xff\xff\xff"s, "\1\0\0\1"s}) {
    RawTCP tcp("127.0.0.1", peer.Port(), kBufferSize, kTimeout);
    peer.Send(header);
    EXPECT_TRUE(Next(tcp).connectFlag);
    EXPECT_THAT(Next(tcp).err.value_or(""), HasSubstr("length"));
    EXPECT_TRUE(Eventually([&] { return peer.OtherSideClosed(); }));
    peer.Hangup();
  }
}

TEST_F(RawTcp, ReportsARefusalAndAHostNameWhenAlreadyClosed) {
  LoopbackPeer deaf;
  RawTCP refused("127.0.0.1", deaf.Port(), kBufferSize, kTimeout);
  EXPECT_THAT(Next(refused).err.value_or(""), HasSubstr("\nerrCode: " + std::to_string(ECONNREFUSED)));
  EXPECT_TRUE(refused.Started() && refused.closed());

  // Only numeric addresses are taken, so the error is there without waiting.
  RawTCP named("localhost", peer.Port(), kBufferSize, kTimeout);
  EXPECT_TRUE(!named.Started() && named.closed());
  EXPECT_THAT(*named.TryGet()->err, testing::StartsWith("msg: "));
}

TEST_F(RawTcp, TimesOutAndReleasesSocketsWhoseConnectNeverEnds) {
  // With its backlog full, the peer lets further connects go unanswered.
  peer.Listen(0);
  RawTCP filler("127.0.0.1", peer.Port(), kBufferSize, kTimeout);
  EXPECT_TRUE(Next(filler).connectFlag);
  const auto before = OpenDescriptors();

  RawTCP timedOut("127.0.0.1", peer.Port(), kBufferSize, 50);
  EXPECT_EQ(Next(timedOut).err, "Socket: 建立连接超时, TimeOut = 0.05秒");
  EXPECT_TRUE(timedOut.closed());
  // Its timeout is 200 seconds, so the descriptor can only be released in time by the close.
  RawTCP abandoned("127.0.0.1", peer.Port(), kBufferSize, 10 * kTimeout);
  abandoned.CloseAsync();
  EXPECT_TRUE(Eventually([&] { return OpenDescriptors() <= before; }));
}

}  // namespace
}  // namespace brenix
