// One frame of the event bus, and its JSON form.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brenix {

using BusHeaders = std::map<std::string, std::string>;

// The address that answers pings. The answer carries it under the header kPingHeader.
inline constexpr const char* kPingAddress = "p";
inline constexpr const char* kPingHeader = "url";

struct BridgeBody {
  std::optional<std::string> msg;
};

struct BridgeMsg {
  std::string type;
  std::string address;
  std::optional<std::string> replyAddress;
  std::optional<BridgeBody> body;
  std::optional<BusHeaders> headers;
};

// Every member is written, an absent one as null.
std::string EncodeBridgeMsg(const BridgeMsg& frame);
// Nothing when the text is no JSON object. A member of an unexpected kind counts as absent.
std::optional<BridgeMsg> DecodeBridgeMsg(std::string_view json);

}  // namespace brenix
