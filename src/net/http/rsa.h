// RSA decryption with PKCS#1 v1.5 padding, from a private key in XML form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenix {

// The key is one RSAKeyValue element, with a child for each of its numbers, big-endian and in Base64.
inline constexpr const char* kRsaKeyElement = "RSAKeyValue";

struct RsaKeyNumber {
  const char* element;
  const char* openSslName;
};

inline constexpr RsaKeyNumber kRsaKeyNumbers[] = {
    {"Modulus", "n"},
    {"Exponent", "e"},
    {"P", "rsa-factor1"},
    {"Q", "rsa-factor2"},
    {"DP", "rsa-exponent1"},
    {"DQ", "rsa-exponent2"},
    {"InverseQ", "rsa-coefficient1"},
    {"D", "d"},
};

// Nothing when the key does not load or the data were not encrypted for it.
std::optional<std::string> RsaDecrypt(std::string_view privateKeyXml, std::string_view encrypted);

}  // namespace brenix
