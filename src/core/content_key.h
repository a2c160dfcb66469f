// The key that scripts, tables and data files are encrypted with. RSADecoder fetches it from the login server; the
// application owns it, as Shared<ContentKey>(), and a relaunch keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/xxtea.h"

namespace brenix {

class ContentKey {
 public:
  const std::optional<std::string>& Bytes() const { return bytes_; }
  void Set(std::string bytes) { bytes_ = std::move(bytes); }

  // Nothing while there is no key, or when the data were not encrypted with it. Empty data come back unchanged.
  std::optional<std::string> Decode(std::string_view data) const {
    if (data.empty()) return std::string();
    return bytes_ ? XxteaDecrypt(data, *bytes_) : std::nullopt;
  }

 private:
  std::optional<std::string> bytes_;
};

}  // namespace brenix
