// Any text as JSON and as an event-bus frame. What can be read must read the same after being written.
#include "core/files/json.h"

#include "fuzz/target.h"
#include "net/bus/bridge_msg.h"

namespace brenix {

void Fuzz(std::string_view input) {
  if (const auto frame = DecodeBridgeMsg(input)) Require(DecodeBridgeMsg(EncodeBridgeMsg(*frame)).has_value());
  Value parsed;
  if (Accepts([&] { parsed = ParseJson(input); })) Require(ParseJson(FormatJson(ParseEditableJson(input))) == parsed);
}

}  // namespace brenix
