/*
 * Packs and unpacks the bodies exchanged with the game server. A request is one zero byte and the
 * message, encrypted as a whole when there is a key. A reply is framed after encryption, so its
 * digest covers the bytes as sent and is checked before anything is decrypted. Error replies are
 * not encrypted, with or without a key.
 */
#include "net/http/wire_format.h"

#include <charconv>

#include "engine/base/md5.h"
#include "engine/base/xxtea.h"

namespace brenix {
namespace {

// The length is given because a plain literal would end at its first zero byte.
constexpr std::string_view kEmptyRequest("\0\0\0\0", 4);
constexpr char kRequestLead = '\0';
constexpr unsigned char kStatusSuccess = 0;
constexpr unsigned char kStatusError = 1;
constexpr size_t kPayloadOffset = 1 + kMd5Size;
constexpr size_t kShortestError = 2;

std::string Encrypt(std::string bytes, const WireKey& key) { return key ? XxteaEncrypt(bytes, *key) : bytes; }

std::optional<std::string> Decrypt(std::string_view bytes, const WireKey& key) {
  return key ? XxteaDecrypt(bytes, *key) : std::string(bytes);
}

template <class Envelope>
DecodedReply ReadEnvelope(std::string_view payload) {
  std::optional<Envelope> envelope = ParseMessage<Envelope>(payload);
  if (!envelope) return kTransferFailed;
  return std::move(*envelope);
}

}  // namespace

std::string EncodeRequest(std::string_view request, const WireKey& key) {
  if (request.empty()) return std::string(kEmptyRequest);
  return Encrypt(kRequestLead + std::string(request), key);
}

std::optional<std::string> DecodeRequest(std::string_view body, const WireKey& key) {
  // Compared before decryption, since the marker for an empty request is sent unencrypted even
  // when there is a key.
  if (body == kEmptyRequest) return std::string();
  const std::optional<std::string> plain = Decrypt(body, key);
  // The lead byte must be back after decryption: "ab" is packed as 00 61 62, and a plain text that
  // starts otherwise is refused.
  if (!plain || !plain->starts_with(kRequestLead)) return std::nullopt;
  return plain->substr(1);
}

std::string FrameReply(unsigned char status, std::string_view payload) {
  return (static_cast<char>(status) + Md5(payload)).append(payload);
}

std::string EncodeReply(const HttpResp& reply, const WireKey& key) {
  return FrameReply(kStatusSuccess, Encrypt(SerializeMessage(reply), key));
}

std::string EncodeReply(const ExceptionDesp& error) { return FrameReply(kStatusError, SerializeMessage(error)); }

DecodedReply DecodeReply(std::string_view body, const WireKey& key) {
  if (body.empty()) return kReplyEmpty;
  // A body of 17 bytes, one for the status and 16 for the digest, has no payload and is refused,
  // so the payload below holds at least one byte.
  if (body.size() <= kPayloadOffset) return kReplyTooShort;
  const std::string_view payload = body.substr(kPayloadOffset);
  if (Md5(payload) != body.substr(1, kMd5Size)) return kDigestMismatch;

  if (body.front() != kStatusSuccess) {
    return payload.size() < kShortestError ? kTransferFailed : ReadEnvelope<ExceptionDesp>(payload);
  }
  const std::optional<std::string> plain = Decrypt(payload, key);
  return plain ? ReadEnvelope<HttpResp>(*plain) : kTransferFailed;
}

int CodeOfTransferError(std::string_view text) {
  const size_t firstDigit = text.find_first_of("0123456789");
  int code = 0;
  // Only the first run of digits counts: "error 28 after 5000 ms" gives 28. A number too large for
  // an int leaves the code at 0, which becomes kTransferFailed.
  if (firstDigit != std::string_view::npos) std::from_chars(text.data() + firstDigit, text.data() + text.size(), code);
  return code == 0 ? kTransferFailed : code;
}

}  // namespace brenix
