// The MD5 digest, which the wire format and the content manifests are built on.
#pragma once

#include <string>
#include <string_view>

namespace brenix {

inline constexpr size_t kMd5Size = 16;

// The digest as raw bytes.
std::string Md5(std::string_view bytes);
// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace brenix
