/*
 * Holds all entries in memory: the constructor reads the file once, and every write replaces the
 * whole file. The setters and deletions raise changed_ when they really alter something, and only
 * a successful Save lowers it, so a save without changes costs nothing. Reading runs through a
 * parser handler that throws at the first thing Save would not have written.
 */
#include "engine/platform/preferences.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

// The file is a CBOR map instead of JSON text, because scripts store texts that are no UTF-8 and floats of any value.

namespace brenix {
namespace {

using Json = nlohmann::json;

// Reads the one flat map that Save writes, as the parser meets it. A nested container is refused where it starts, so a
// forged file cannot make the parser recurse as deep as it likes.
class FlatMapReader {
 public:
  explicit FlatMapReader(Preferences::Entries& entries) : entries_(entries) {}

  bool null() { return Refuse("a null"); }
  bool boolean(bool) { return Refuse("a flag"); }
  // CBOR keeps negative numbers apart from the others, so the parser reports -3 here and 3 through
  // number_unsigned. Both become an int entry.
  bool number_integer(int64_t number) { return Add(static_cast<int>(number)); }
  bool number_unsigned(uint64_t number) { return Add(static_cast<int>(number)); }
  // Writing widened the float to a double without loss, so the cast gives the same number back. A
  // 1.0 is still a float in CBOR and does not return as an int.
  bool number_float(double number, const std::string&) { return Add(static_cast<float>(number)); }
  bool string(std::string& text) { return Add(std::move(text)); }
  bool binary(Json::binary_t&) { return Refuse("bytes"); }
  bool start_array(size_t) { return Refuse("a list"); }
  bool end_array() { return false; }
  bool start_object(size_t) {
    // The exchange answers whether a map was open already: false for the outer map, true for one
    // inside it.
    if (std::exchange(open_, true)) return Refuse("a nested map");
    return true;
  }
  bool end_object() { return true; }
  bool key(std::string& name) {
    key_ = std::move(name);
    return true;
  }
  bool parse_error(size_t position, const std::string&, const Json::exception&) {
    Fail("it is malformed at byte {}", position);
  }

 private:
  bool Add(Preferences::Entry entry) {
    // Without this check a file that is a single bare number would be stored under an empty name.
    // When a key occurs twice, the later value wins.
    if (!open_) return Refuse("no map");
    entries_[std::move(key_)] = std::move(entry);
    return true;
  }
  // Never returns, because Fail throws. The bool is there so that the callbacks can return its
  // result in one expression.
  [[noreturn]] bool Refuse(const char* what) { Fail("it holds {}", what); }

  Preferences::Entries& entries_;
  std::string key_;
  bool open_ = false;
};

}  // namespace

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
  // A value of another kind is not converted: a key that holds the int 3 gives GetFloat its
  // fallback, not 3.0.
  const T* value = found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string key, Entry value) {
  // A new key starts out as the int 0, the variant's first alternative. Setting a new key to 0
  // would thus look like no change if isNew were not asked too. The comparison has to come before
  // the move, which empties the value.
  const auto [place, isNew] = entries_.try_emplace(std::move(key));
  changed_ |= isNew || place->second != value;
  place->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) { changed_ |= entries_.erase(key) > 0; }

void Preferences::DeleteKeysStartingWith(std::string_view prefix) {
  changed_ |= std::erase_if(entries_, [&](const auto& entry) { return entry.first.starts_with(prefix); }) > 0;
}

std::string Preferences::WriteEntries(const Entries& entries) {
  auto document = Json::object();
  for (const auto& [key, entry] : entries) std::visit([&](const auto& value) { document[key] = value; }, entry);
  std::string bytes;
  Json::to_cbor(document, bytes);
  return bytes;
}

Preferences::Entries Preferences::ReadEntries(std::string_view bytes) {
  Entries entries;
  FlatMapReader reader(entries);
  if (!Json::sax_parse(bytes, &reader, Json::input_format_t::cbor)) Fail("it holds no map");
  return entries;
}

bool Preferences::Save() {
  if (!changed_) return true;
  const std::string bytes = WriteEntries(entries_);
  // After a failed write the flag stays up and the entries are untouched, so the next call writes
  // them all again.
  changed_ = !RunLogged([&] { WriteFileAtomically(FilePath(), bytes, FileAccess::OwnerOnly); });
  return !changed_;
}

void Preferences::Load() {
  const std::string path = FilePath();
  if (!FileExists(path)) return;
  try {
    entries_ = ReadEntries(ReadFile(path).value_or(""));
  } catch (const std::exception& error) {
    entries_.clear();
    std::string aside = path + ".corrupt";
    // Takes the first free name: .corrupt, then .corrupt2, .corrupt3 and so on, so that earlier
    // copies survive. The rename also keeps the next Save from replacing the unreadable bytes.
    for (int copy = 2; FileExists(aside); ++copy) aside = fmt::format("{}.corrupt{}", path, copy);
    std::rename(path.c_str(), aside.c_str());
    Log::Error("The preference file cannot be read and is set aside as {}: {}", aside, error.what());
  }
}

}  // namespace brenix
