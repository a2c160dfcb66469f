// A moment, as the device's calendar and clock show it, with the time zone offset that was in force then.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace brenix {

class DateTime : public Object {
 public:
  // Both fail outside the years 1 to 9999, and the second on a day or a time that the calendar does not have.
  explicit DateTime(double unixMilliseconds);
  DateTime(int year, int month, int day, int hour, int minute, int second);

  double UnixMilliseconds() const { return unixMilliseconds_; }
  int Year() const { return local_.tm_year + kFirstTmYear; }
  int Month() const { return local_.tm_mon + 1; }
  int Day() const { return local_.tm_mday; }
  int Hour() const { return local_.tm_hour; }
  int Minute() const { return local_.tm_min; }
  int Second() const { return local_.tm_sec; }
  int Millisecond() const;

  // A run of y, M, d, H, h (the twelve-hour clock), m or s is that number, padded to the run's length; "yy" is the year
  // of the century, and a run of f the fraction of the second. All else stands for itself, as does whatever is in
  // single quotes or follows a backslash.
  std::string Format(std::string_view pattern) const;

 private:
  static constexpr int kFirstTmYear = 1900;

  std::string FormatRun(char letter, size_t length) const;

  double unixMilliseconds_;
  std::tm local_{};
};

}  // namespace brenix
