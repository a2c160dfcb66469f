/*
 * Converts and formats texts, numbers and times, and passes reads and writes of preferences on to
 * the current store. It keeps no state of its own. Functions that count characters turn the UTF-8
 * text into UTF-16 first, so their indexes and lengths are not byte positions.
 */
#include "core/toolbox/engine_helper_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <unicode/unistr.h>

#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/platform/preferences.h"

namespace brenix::EngineHelper {
namespace {

constexpr char16_t kLastAscii = 127;

struct Abbreviation {
  int64_t from;
  int64_t unit;
  std::string_view suffix;
};
// Largest first, since the first row whose `from` is reached wins. A suffix starts only at ten of
// its unit, except "b": 9,999,999 gives "9999k" and 10,000,000 gives "10m".
constexpr Abbreviation kAbbreviations[] = {
    {1'000'000'000, 1'000'000'000, "b"}, {10'000'000, 1'000'000, "m"}, {10'000, 1'000, "k"}, {0, 1, ""}};

icu::UnicodeString ToUnits(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

std::vector<std::string> SplitString(std::string_view str, std::string_view separator) {
  // An empty separator leaves the text in one piece.
  std::vector<std::string> pieces = separator.empty() ? std::vector{std::string(str)} : Split(str, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string ReplaceString(std::string_view str) { return ReplaceAll(str, "\\n", "\n"); }

std::string SpaceChange(std::string_view str) { return ReplaceAll(str, " ", "\u00a0"); }

std::string SubString(std::string_view str, int index, int length) {
  const icu::UnicodeString units = ToUnits(str);
  // Subtracting avoids the overflow that index + length could cause. An index past the end makes
  // the right side negative, so even a length of 0 fails.
  if (index < 0 || length < 0 || length > units.length() - index) {
    Fail("{} units from index {} are outside a text of {}", length, index, units.length());
  }
  std::string piece;
  return units.tempSubString(index, length).toUTF8String(piece);
}

int GetStringLen(std::string_view str) {
  const icu::UnicodeString units = ToUnits(str);
  int width = 0;
  // A character outside the basic plane takes two units and so counts 4.
  for (int i = 0; i < units.length(); ++i) width += units[i] > kLastAscii ? 2 : 1;
  return width;
}

std::optional<std::string> GetValueAbbreviation(int64_t value) {
  if (value == std::numeric_limits<int64_t>::max()) return "∞";
  for (const auto& [from, unit, suffix] : kAbbreviations) {
    if (value >= from) return fmt::format("{}{}", value / unit, suffix);
  }
  return std::nullopt;
}

// The largest int is no special case here: it gives "2b", not the infinity sign.
std::optional<std::string> ChangeFightNum(int num) { return GetValueAbbreviation(num); }

int GetRandomInt(int min, int max) {
  // The engine's draw leaves its upper end out, and the largest integer has nothing above it.
  if (max < std::numeric_limits<int>::max()) return Random::Range(min, max + 1);
  // Draws one lower and adds 1 afterwards. The std::max keeps `min` - 1 from overflowing when
  // `min` is the smallest integer.
  return Random::Range(std::max(min, -max) - 1, max) + 1;
}

// Floors before converting, so -1.5 gives -2.
int FloorToInt(double v) { return RoundToInt(std::floor(v)); }

std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultVal) {
  if (!HasKey(key)) return defaultVal;
  return Preferences::Current().GetString(key, defaultVal.value_or(""));
}

bool HasKey(std::string_view key) { return Preferences::Current().HasKey(key); }

void SetString(std::string key, std::string value) {
  Preferences::Current().SetString(std::move(key), std::move(value));
}

void RemoveString(const std::string& key) { Preferences::Current().DeleteKey(key); }

double GetTimestamp(const DateTime& value) { return value.UnixMilliseconds(); }

std::shared_ptr<DateTime> ConvertTimestamp(double timestamp) { return std::make_shared<DateTime>(timestamp); }

std::string FormatTime(double timeStamp, std::string_view formatString) {
  return DateTime(timeStamp).Format(formatString);
}

}  // namespace brenix::EngineHelper
