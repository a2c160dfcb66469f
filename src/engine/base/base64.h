// Base64 in the standard alphabet, with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenix {

std::string Base64Encode(std::string_view bytes);
// White space is ignored. Nothing when the rest is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace brenix
