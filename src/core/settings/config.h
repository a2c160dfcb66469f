// The typed reading of one JSON object of settings. There are two: the built-in one, which is there before any bundle
// is open, and the content's, which ConfigUtil holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace brenix {

class Config {
 public:
  Config() = default;
  // Fails when the text is no JSON object. The player's --server replaces "server".
  static Config Parse(std::string_view json);
  // The built-in resource "config", decoded afresh. Fails when it is missing or broken.
  static Config Builtin();

  // An absent key, or a value of another kind, answers the default; but an integer reads as a float, and null reads as
  // no text.
  std::optional<std::string> Text(std::string_view key, std::optional<std::string> fallback = std::nullopt) const;
  int Integer(std::string_view key, int fallback) const;
  bool Flag(std::string_view key, bool fallback) const;
  float Float(std::string_view key, float fallback) const;

 private:
  const Value* Find(std::string_view key) const;

  ValueMap values_;
};

}  // namespace brenix
