// Whatever a peer sends before it hangs up. The frames that come out must be the whole frames that went in.
#include "fuzz/target.h"
#include "net/bus/bridge_msg.h"
#include "net/bus/raw_tcp.h"
#include "tests/support/loopback.h"

namespace brenix {
namespace {

bool StartsWithFrame(std::string_view bytes) {
  if (bytes.size() < kFrameHeaderSize) return false;
  const auto length = ReadFrameLength(bytes.substr(0, kFrameHeaderSize));
  return length && *length <= bytes.size() - kFrameHeaderSize;
}

}  // namespace

void Fuzz(std::string_view input) {
  constexpr int kBufferSize = 65536;
  constexpr int kTimeoutMilliseconds = 10000;
  static LoopbackPeer peer;
  peer.Listen();
  RawTCP tcp("127.0.0.1", peer.Port(), kBufferSize, kTimeoutMilliseconds);
  peer.Send(std::string(input));
  peer.Hangup();

  std::string delivered;
  Require(Eventually([&] {
    while (const auto message = tcp.TryGet()) {
      if (!message->isSuccess()) return true;
      if (!message->bytes) continue;
      AppendFrame(delivered, *message->bytes);
      DecodeBridgeMsg(*message->bytes);
    }
    return false;
  }));
  Require(input.starts_with(delivered));
  Require(!StartsWithFrame(input.substr(delivered.size())));
}

}  // namespace brenix
