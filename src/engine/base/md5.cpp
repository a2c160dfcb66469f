/*
 * Computes digests through OpenSSL and spells bytes as hexadecimal; Md5Hex chains the two.
 */
#include "engine/base/md5.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace brenix {

std::string Md5(std::string_view bytes) {
  std::string digest(kMd5Size, '\0');
  auto* out = reinterpret_cast<unsigned char*>(digest.data());
  // OpenSSL answers 0 when it cannot provide the digest, as some configurations disable MD5.
  if (!EVP_Digest(bytes.data(), bytes.size(), out, nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("This system's OpenSSL does not offer MD5");
  }
  return digest;
}

std::string Md5Hex(std::string_view bytes) { return ToHex(Md5(bytes)); }

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  // Unsigned, since a negative char would give a wrong index. 0xAB is 171: 171 / 16 = 10, "a", and
  // 171 % 16 = 11, "b".
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte / kDigits.size()];
    hex += kDigits[byte % kDigits.size()];
  }
  return hex;
}

}  // namespace brenix
