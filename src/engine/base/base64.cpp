/*
 * Leaves the coding to OpenSSL, which fills strings sized beforehand, and adds the checks on
 * padding and length that decoding needs.
 */
#include "engine/base/base64.h"

#include <cctype>

#include <openssl/evp.h>

namespace brenix {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;
constexpr size_t kMaxPadding = 2;

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 digits. OpenSSL also writes a
  // closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char digit) { return std::isspace(digit); });
  if (digits.size() % kGroupDigits != 0) return std::nullopt;

  // OpenSSL reads "=" anywhere as zero bits, so the padding is checked and cut off here.
  const size_t paddingStart = std::min(digits.find('='), digits.size());
  const size_t padding = digits.size() - paddingStart;
  if (padding > kMaxPadding || digits.find_first_not_of('=', paddingStart) != std::string::npos) return std::nullopt;

  std::string bytes(digits.size() / kGroupDigits * kGroupBytes, '\0');
  const int length = EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
  // OpenSSL answers -1 on failure and counts padding as decoded zero bytes: "Zg==" gives 3, of
  // which the resize keeps 1, "f".
  if (length != std::ssize(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace brenix
