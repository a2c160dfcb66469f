// The part of the EngineHelper toolbox that deals in texts, numbers, preferences and times.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolbox/date_time.h"

namespace brenix::EngineHelper {

// Drops empty pieces.
std::vector<std::string> SplitString(std::string_view str, std::string_view separator);
// Turns each backslash and "n" into a line break.
std::string ReplaceString(std::string_view str);
// Turns spaces into ones at which no line breaks.
std::string SpaceChange(std::string_view str);
// Counts in 16-bit units, and fails outside the text.
std::string SubString(std::string_view str, int index, int length);
// The display width, in which every 16-bit unit beyond ASCII counts double.
int GetStringLen(std::string_view str);

// "9999", "10k", "10m", "1b", always rounded down; nothing for a negative value.
std::optional<std::string> GetValueAbbreviation(int64_t value);
std::optional<std::string> ChangeFightNum(int num);
// Both ends included.
int GetRandomInt(int min, int max);
int FloorToInt(double v);

// These never save the preference store.
std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultVal);
bool HasKey(std::string_view key);
void SetString(std::string key, std::string value);
void RemoveString(const std::string& key);

// Timestamps are milliseconds since the start of 1970, UTC.
double GetTimestamp(const DateTime& value);
std::shared_ptr<DateTime> ConvertTimestamp(double timestamp);
std::string FormatTime(double timeStamp, std::string_view formatString);

}  // namespace brenix::EngineHelper
