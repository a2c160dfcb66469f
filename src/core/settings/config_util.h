// The content's configuration: the JSON asset "config". Until it is loaded, every read answers its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/callbacks.h"
#include "core/settings/config.h"
#include "core/singleton.h"

namespace brenix {

class ConfigUtil : public SingletonScriptable<ConfigUtil> {
 public:
  // Loads the asset the first time. Any later call, even during that load, calls back at once.
  void init(ActionDelegate onFinished);
  void Clear() override;

  std::optional<std::string> loadStrValue(std::string_view tag, std::optional<std::string> def) const {
    return config_.Text(tag, std::move(def));
  }
  int loadIntValue(std::string_view tag, int def) const { return config_.Integer(tag, def); }
  bool loadBoolValue(std::string_view tag, bool def) const { return config_.Flag(tag, def); }
  float loadFloatValue(std::string_view tag, float def) const { return config_.Float(tag, def); }

  // For bool, int, float and std::string, which reads null as empty.
  template <class T>
  T loadValue(std::string_view tag, T def) const {
    if constexpr (std::same_as<T, bool>) {
      return loadBoolValue(tag, def);
    } else if constexpr (std::same_as<T, int>) {
      return loadIntValue(tag, def);
    } else if constexpr (std::same_as<T, float>) {
      return loadFloatValue(tag, def);
    } else {
      return loadStrValue(tag, std::move(def)).value_or("");
    }
  }

 private:
  void AfterCreate() override;
  void OnConfigChanged(const Value& payload);
  void load(ActionDelegate onFinished);
  void Take(const std::optional<std::string>& json);

  Config config_;
  bool loaded_ = false;
};

}  // namespace brenix
