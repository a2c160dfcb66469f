// Small operations on UTF-8 text. Letter case and blanks are those of ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenix {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Without the byte order mark that some editors put at the start of a UTF-8 file.
std::string_view WithoutByteOrderMark(std::string_view text);

// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text when it holds no separator.
std::string_view AfterLast(std::string_view text, char separator);
std::string_view BeforeFirst(std::string_view text, char separator);

// The whole text, apart from blanks around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace brenix
