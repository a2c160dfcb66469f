/*
 * Both constructors fill the same two fields from opposite ends, one deriving the calendar from
 * the milliseconds and the other the milliseconds from the calendar, after checking the ranges.
 * The getters and Format then only read them. Format cuts its pattern into quoted text, escaped
 * characters and runs of one letter, and FormatRun turns each run into text.
 */
#include "core/toolbox/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/time/time_texts.h"
#include "engine/base/error.h"

namespace brenix {
namespace {

constexpr double kEarliest = -62'135'596'800'000;  // The start of the year 1.
constexpr double kTooLate = 253'402'300'800'000;   // The start of the year 10000.
constexpr int kLastYear = 9999;

}  // namespace

DateTime::DateTime(double unixMilliseconds) : unixMilliseconds_(unixMilliseconds) {
  // Negated as a whole so that NaN, which fails every comparison, is refused too.
  if (!(unixMilliseconds >= kEarliest && unixMilliseconds < kTooLate)) {
    Fail("the timestamp {} is outside the years 1 to {}", unixMilliseconds, kLastYear);
  }
  const auto seconds = static_cast<std::time_t>(std::floor(unixMilliseconds / kMillisecondsPerSecond));
  localtime_r(&seconds, &local_);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  // The plain ranges come first because chrono's month and day types do not keep large or negative
  // numbers; ok() then refuses days such as 30 February.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) ||
      !(std::chrono::year(year) / month / day).ok() || !within(hour, 0, 23) || !within(minute, 0, 59) ||
      !within(second, 0, 59)) {
    Fail("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
  }
  // A `tm_isdst` of -1 lets mktime find out whether summer time was in force.
  local_ = {.tm_sec = second,
            .tm_min = minute,
            .tm_hour = hour,
            .tm_mday = day,
            .tm_mon = month - 1,
            .tm_year = year - kFirstTmYear,
            .tm_isdst = -1};
  // mktime also normalises `local_`, so an hour skipped by a clock change is read back as the one
  // it was moved to.
  unixMilliseconds_ = static_cast<double>(std::mktime(&local_)) * kMillisecondsPerSecond;
}

// Rounding down keeps the result within 0 to 999 before 1970 as well: -1 gives 999.
int DateTime::Millisecond() const {
  return static_cast<int>(unixMilliseconds_ -
                          std::floor(unixMilliseconds_ / kMillisecondsPerSecond) * kMillisecondsPerSecond);
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    size_t used = 0;
    if (pattern[0] == '\'') {
      // Without a closing quote, the rest of the pattern is taken literally.
      const size_t closing = std::min(pattern.find('\'', 1), pattern.size());
      text += pattern.substr(1, closing - 1);
      used = closing + 1;
    } else if (pattern[0] == '\\') {
      text += pattern.substr(1, 1);
      used = 2;
    } else {
      used = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
      text += FormatRun(pattern[0], used);
    }
    // An unclosed quote or a final backslash makes `used` one more than what is left, and
    // remove_prefix must not go past the end.
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

std::string DateTime::FormatRun(char letter, size_t length) const {
  const auto padded = [length](int number) { return fmt::format("{:0{}}", number, length); };
  switch (letter) {
    case 'y': return padded(length <= 2 ? Year() % 100 : Year());
    case 'M': return padded(Month());
    case 'd': return padded(Day());
    case 'H': return padded(Hour());
    case 'h': return padded(Hour() % 12 == 0 ? 12 : Hour() % 12);
    case 'm': return padded(Minute());
    case 's': return padded(Second());
    case 'f': {
      std::string digits = fmt::format("{:03}", Millisecond());
      // Cuts or extends on the right, as for a fraction: 45 ms is "045", so "ff" gives "04" and
      // "ffff" gives "0450".
      digits.resize(length, '0');
      return digits;
    }
    default: return std::string(length, letter);
  }
}

}  // namespace brenix
