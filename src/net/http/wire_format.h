// The bytes of a request and of a reply between the client and the game server, in both directions, so that the
// stand-in server and the tests share them with the channel.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "net/http/messages.h"
#include "proto/envelope.pb.h"

namespace brenix {

// Why a reply is unusable. Codes below kFirstServerCode are transport errors; from there on they are the server's.
inline constexpr int kTransferFailed = 800;
inline constexpr int kReplyEmpty = 811;
inline constexpr int kReplyTooShort = 812;
inline constexpr int kDigestMismatch = 813;
inline constexpr int kFirstServerCode = 900;

// Without a key, nothing is encrypted.
using WireKey = std::optional<std::string>;

std::string EncodeRequest(std::string_view request, const WireKey& key);
std::optional<std::string> DecodeRequest(std::string_view body, const WireKey& key);

// A status byte, the MD5 digest of the payload, the payload.
std::string FrameReply(unsigned char status, std::string_view payload);
std::string EncodeReply(const HttpResp& reply, const WireKey& key);
std::string EncodeReply(const ExceptionDesp& error);

// One of the two envelopes, or the code that says why the body holds neither.
using DecodedReply = std::variant<HttpResp, ExceptionDesp, int>;
DecodedReply DecodeReply(std::string_view body, const WireKey& key);

// The first number in a transport's error text; kTransferFailed when it has no usable one.
int CodeOfTransferError(std::string_view text);

}  // namespace brenix
