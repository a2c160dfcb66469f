// The preference store: integers, floats and texts by key, in one file of the data folder that only its owner can read.
// The application owns it, and saves it on quitting and on losing the focus.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brenix {

class Preferences {
 public:
  using Entry = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;

  // The file's bytes. Reading fails on anything but one flat map of such entries.
  static std::string WriteEntries(const Entries& entries);
  static Entries ReadEntries(std::string_view bytes);

  // A file that cannot be understood is set aside, with a logged error.
  Preferences();

  static Preferences& Current();
  static std::string FilePath();

  // A key that is absent, or holds another kind, answers the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  bool HasKey(std::string_view key) const { return entries_.contains(key); }

  void SetInt(std::string key, int value) { Set(std::move(key), value); }
  void SetFloat(std::string key, float value) { Set(std::move(key), value); }
  void SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }
  void DeleteKey(const std::string& key);
  void DeleteKeysStartingWith(std::string_view prefix);
  void DeleteAll() { DeleteKeysStartingWith(""); }

  // Writes all changes at once. A failure is logged and answers false; the next save tries again.
  bool Save();

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string key, Entry value);
  void Load();

  Entries entries_;
  bool changed_ = false;
};

}  // namespace brenix
