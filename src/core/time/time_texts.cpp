/*
 * Splits spans into whole units and turns them into text. The span functions choose or join
 * translated words by those units, and a count takes the place of "{0}" in its translation.
 * LocalMomentText goes another way, through the C library's local time.
 */
#include "core/time/time_texts.h"

#include <ctime>

#include "core/upcalls.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

constexpr int64_t kHoursPerDay = kMillisecondsPerDay / kMillisecondsPerHour;
constexpr int64_t kDaysPerWeek = 7;
constexpr int64_t kDaysPerMonth = 30;

// Whole units. For a negative span, none of them is positive.
struct Units {
  // Each remainder drops the larger units first: 90,061,000 ms is 1 day, 1 hour, 1 minute and 1
  // second.
  explicit Units(int64_t span)
      : days(span / kMillisecondsPerDay),
        hours(span % kMillisecondsPerDay / kMillisecondsPerHour),
        minutes(span % kMillisecondsPerHour / kMillisecondsPerMinute),
        seconds(span % kMillisecondsPerMinute / kMillisecondsPerSecond) {}

  int64_t days, hours, minutes, seconds;
};

std::string Word(const std::string& key) { return Upcalls::Current().translate(key); }

std::string Counted(const std::string& key, int64_t count) {
  return ReplaceAll(Word(key), "{0}", std::to_string(count));
}

std::string CountedIfAny(const std::string& key, int64_t count) { return count >= 1 ? Counted(key, count) : ""; }

}  // namespace

std::string RemainingText(int64_t span, bool showDays) {
  if (span < 0) return "";
  // A span of 0 shows one second and 1500 ms show two. The limit keeps the added second from
  // overflowing.
  const Units units(std::min(span, INT64_MAX - kMillisecondsPerSecond) + kMillisecondsPerSecond);
  const std::string days = showDays ? CountedIfAny("days", units.days) : "";
  // Without days their hours are added here, so 1 day and 2 hours show as 26.
  const int64_t hours = showDays ? units.hours : units.days * kHoursPerDay + units.hours;
  return fmt::format("{}{:02} : {:02} : {:02}", days, hours, units.minutes, units.seconds);
}

std::string ElapsedText(int64_t span) {
  const Units units(span);
  // The tests run from the largest unit down, and the first that fits wins: 15 days give
  // "more14days".
  if (units.days >= kDaysPerMonth) return Word("more30days");
  if (units.days >= 2 * kDaysPerWeek) return Word("more14days");
  if (units.days >= kDaysPerWeek) return Word("more1week");
  if (units.days >= 1) return Counted("more1day", units.days);
  if (units.hours >= 1) return Counted("more1hour", units.hours);
  if (units.minutes >= 1) return Counted("more1minute", units.minutes);
  if (units.seconds >= 1) return Counted("more1second", units.seconds);
  return Word("justnow");
}

// A negative span, or one under a second, gives an empty text.
std::string DurationText(int64_t span) {
  const Units units(span);
  std::string text = units.days >= kDaysPerWeek ? Word("weeks") : "";
  text += CountedIfAny("days", units.days);
  text += CountedIfAny("hours", units.hours);
  text += CountedIfAny("minutes", units.minutes);
  text += CountedIfAny("seconds", units.seconds);
  return text;
}

std::string LocalMomentText(int64_t sinceEpoch) {
  // Division cuts towards zero, so a negative remainder takes one more second off: -1 ms belongs
  // to second -1, not 0.
  const std::time_t seconds = sinceEpoch / kMillisecondsPerSecond - (sinceEpoch % kMillisecondsPerSecond < 0);
  std::tm local{};
  // localtime_r need not read the time zone setting itself, so this picks up a change.
  tzset();
  if (!localtime_r(&seconds, &local)) Fail("{} is no moment on the calendar", sinceEpoch);
  return fmt::format("{:02} : {:02} {:02}-{:02}", local.tm_hour, local.tm_min, local.tm_mon + 1, local.tm_mday);
}

}  // namespace brenix
