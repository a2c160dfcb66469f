// Any text as JSON and as an event-bus frame. What can be read must read the same after being written.
#include "core/files/json.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/error.h"
#include "net/bus/bridge_msg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brenix;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto frame = DecodeBridgeMsg(text); frame && !DecodeBridgeMsg(EncodeBridgeMsg(*frame))) std::abort();
  Value parsed;
  try {
    parsed = ParseJson(text);
  } catch (const Error&) {
    return 0;
  }
  if (ParseJson(FormatJson(ParseEditableJson(text))) != parsed) std::abort();
  return 0;
}
