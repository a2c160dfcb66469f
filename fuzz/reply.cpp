// Whatever a game server sends, as it stands and behind a digest that matches.
#include "engine/base/xxtea.h"
#include "fuzz/target.h"
#include "net/http/wire_format.h"

namespace brenix {

void Fuzz(std::string_view input) {
  DecodeReply(input, "key");
  DecodeReply(FrameReply(1, input), "key");
  DecodeReply(FrameReply(0, input), "key");
  DecodeReply(FrameReply(0, XxteaEncrypt(input, "key")), "key");
}

}  // namespace brenix
