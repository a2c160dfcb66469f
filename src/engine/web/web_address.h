// The one test of whether a text from outside may be fetched or opened as an address.
#pragma once

#include <string_view>

#include "engine/base/strings.h"

namespace brenix {

// It names its scheme, http or https, and holds nothing that would end it early.
inline bool IsWebAddress(std::string_view url) {
  const std::string lowered = ToLower(url);
  return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
         url.find('\0') == std::string_view::npos;
}

}  // namespace brenix
