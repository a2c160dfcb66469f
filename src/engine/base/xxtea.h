// The XXTEA cipher over bytes, as the servers and the packed content use it: little-endian words, with the length in
// bytes as a last word. Empty data pass through unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenix {

// A shorter key is padded with zeros, a longer one is cut.
inline constexpr size_t kXxteaKeySize = 16;

std::string XxteaEncrypt(std::string_view data, std::string_view key);
// Nothing when the decrypted length does not fit the data, which is how a wrong key shows.
std::optional<std::string> XxteaDecrypt(std::string_view data, std::string_view key);

}  // namespace brenix
