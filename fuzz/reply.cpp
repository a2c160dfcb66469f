// Whatever a game server sends, as it stands and behind a digest that matches.
#include <cstdint>

#include "engine/base/xxtea.h"
#include "net/http/wire_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brenix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DecodeReply(bytes, "key");
  DecodeReply(FrameReply(1, bytes), "key");
  DecodeReply(FrameReply(0, bytes), "key");
  DecodeReply(FrameReply(0, XxteaEncrypt(bytes, "key")), "key");
  return 0;
}
