#include "core/settings/config.h"

#include <utility>

#include "core/files/json.h"
#include "engine/assets/built_in.h"
#include "engine/base/application.h"
#include "engine/base/base64.h"
#include "engine/base/error.h"

namespace brenix {

Config Config::Parse(std::string_view json) {
  const Value parsed = ParseJson(json);
  if (!parsed.Is(Value::Kind::Map)) Fail("a JSON object was expected");
  Config config;
  config.values_ = parsed.AsMap();
  // The tools read configurations too, and have no application.
  const auto server = Application::Exists() ? Application::Current().Settings().server : std::nullopt;
  if (server) config.values_["server"] = *server;
  return config;
}

Config Config::Builtin() {
  const std::optional<std::string> text = BuiltIn::ReadText("config");
  if (!text) Fail("The built-in resource \"config\" is missing");
  const std::optional<std::string> json = Base64Decode(*text);
  if (!json) Fail("The built-in resource \"config\" is not Base64");
  return Parse(*json);
}

std::optional<std::string> Config::Text(std::string_view key, std::optional<std::string> fallback) const {
  const Value* value = Find(key);
  if (value && value->IsNothing()) return std::nullopt;
  return value && value->Is(Value::Kind::Text) ? value->AsText() : fallback;
}

int Config::Integer(std::string_view key, int fallback) const {
  const Value* value = Find(key);
  const bool fits = value && value->Is(Value::Kind::Integer) && std::in_range<int>(value->AsInteger());
  return fits ? static_cast<int>(value->AsInteger()) : fallback;
}

bool Config::Flag(std::string_view key, bool fallback) const {
  const Value* value = Find(key);
  return value && value->Is(Value::Kind::Flag) ? value->AsFlag() : fallback;
}

float Config::Float(std::string_view key, float fallback) const {
  const Value* value = Find(key);
  return value && value->IsNumber() ? static_cast<float>(value->AsFloat()) : fallback;
}

const Value* Config::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace brenix
