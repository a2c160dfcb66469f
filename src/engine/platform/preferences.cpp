#include "engine/platform/preferences.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

// The file is a CBOR map instead of JSON text, because scripts store texts that are no UTF-8 and floats of any value.

namespace brenix {

Preferences::Preferences() {
  Load();
  Application& application = Application::Current();
  application.OnPhase(Phase::FocusChanged, [this, &application] {
    if (!application.IsFocused()) Save();
  });
  // Joining the back of the queue, so as to see what the others write on their way out.
  application.OnPhase(Phase::Shutdown,
                      [this, &application] { application.OnPhase(Phase::Shutdown, [this] { Save(); }); });
}

Preferences& Preferences::Current() { return Shared<Preferences>(); }

std::string Preferences::FilePath() { return DataFolder() + "/preferences.cbor"; }

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = entries_.find(key);
  const T* value = found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string key, Entry value) {
  const auto [place, isNew] = entries_.try_emplace(std::move(key));
  changed_ |= isNew || place->second != value;
  place->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) { changed_ |= entries_.erase(key) > 0; }

void Preferences::DeleteKeysStartingWith(std::string_view prefix) {
  changed_ |= std::erase_if(entries_, [&](const auto& entry) { return entry.first.starts_with(prefix); }) > 0;
}

bool Preferences::Save() {
  if (!changed_) return true;
  auto document = nlohmann::json::object();
  for (const auto& [key, entry] : entries_) std::visit([&](const auto& value) { document[key] = value; }, entry);
  std::string bytes;
  nlohmann::json::to_cbor(document, bytes);
  changed_ = !RunLogged([&] { WriteFileAtomically(FilePath(), bytes, FileAccess::OwnerOnly); });
  return !changed_;
}

void Preferences::Load() {
  const std::string path = FilePath();
  if (!FileExists(path)) return;
  try {
    const auto document = nlohmann::json::from_cbor(ReadFile(path).value_or(""));
    if (!document.is_object()) Fail("it holds no map");
    for (const auto& [key, value] : document.items()) {
      entries_[key] = value.is_number_integer() ? Entry(value.get<int>())
                      : value.is_number()       ? Entry(value.get<float>())
                                                : Entry(value.get<std::string>());
    }
  } catch (const std::exception& error) {
    entries_.clear();
    std::string aside = path + ".corrupt";
    for (int copy = 2; FileExists(aside); ++copy) aside = fmt::format("{}.corrupt{}", path, copy);
    std::rename(path.c_str(), aside.c_str());
    Log::Error("The preference file cannot be read and is set aside as {}: {}", aside, error.what());
  }
}

}  // namespace brenix
