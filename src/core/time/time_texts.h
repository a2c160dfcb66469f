// Times as the screens show them. Spans and moments are in milliseconds; the words come from the localisation.
#pragma once

#include <cstdint>
#include <string>

namespace brenix {

inline constexpr int64_t kMillisecondsPerSecond = 1000;
inline constexpr int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
inline constexpr int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
inline constexpr int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

// "01 : 02 : 03", counting the second that has begun; empty for a negative span.
std::string RemainingText(int64_t span, bool showDays);
// How long ago, in its largest unit only.
std::string ElapsedText(int64_t span);
// Each unit that the span has.
std::string DurationText(int64_t span);
// "09 : 05 12-18", on the device's clock.
std::string LocalMomentText(int64_t sinceEpoch);

}  // namespace brenix
