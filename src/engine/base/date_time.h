// Local wall time and lengths of time, to the millisecond. Nothing here depends on the locale or the time zone: a day
// always has 24 hours.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace popcove {

class TimeSpan {
 public:
  constexpr TimeSpan() = default;

  static constexpr TimeSpan Milliseconds(std::int64_t count) { return TimeSpan(count); }
  static TimeSpan Seconds(double count);
  static TimeSpan Minutes(double count) { return Seconds(count * 60); }
  static TimeSpan Hours(double count) { return Minutes(count * 60); }
  static TimeSpan Days(double count) { return Hours(count * 24); }

  constexpr std::int64_t TotalMilliseconds() const { return milliseconds_; }
  double TotalSeconds() const { return static_cast<double>(milliseconds_) / 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }
  double TotalDays() const { return TotalHours() / 24; }
  // Both drop the fraction; the seconds stop at the limits of an int.
  int WholeSeconds() const;
  int WholeDays() const { return static_cast<int>(TotalDays()); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds_ + other.milliseconds_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds_ - other.milliseconds_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

  std::int64_t milliseconds_ = 0;
};

// Lies in the years 1 to 9999; arithmetic stops at those ends.
class DateTime {
 public:
  // The earliest time there is.
  DateTime() = default;
  // Parts beyond their range carry over, so the 32nd of January is the 1st of February.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The reading of the Clock port.
  static DateTime Now();
  static DateTime Today() { return Now().Midnight(); }

  // Reads the general form, "yyyy-MM-dd HH:mm:ss" and "M/d/yyyy h:mm:ss PM"; the seconds or the whole time of day may
  // be left out. None for anything else, and for a date that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);
  // The general form, such as "2025/03/10 12:00:00".
  std::string ToString() const;
  // ISO 8601 with the Clock port's present offset from universal time, such as "2025-03-10T12:00:00+08:00".
  std::string ToIsoString() const;
  // Reads that form back as the same moment in the present local time. Without an offset, or with "Z", the time is
  // taken as written, or as universal time.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // Fills in yyyy, yy, MM, dd, HH, mm and ss; everything else is copied.
  std::string Format(std::string_view pattern) const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // The 1st of January is 1.
  int DayOfYear() const;
  // Sunday is 0, Saturday 6.
  int Weekday() const;
  // Grows by one at every midnight, also across the end of a year.
  int DayNumber() const;

  // The start of this day.
  DateTime Midnight() const;
  TimeSpan TimeOfDay() const { return *this - Midnight(); }
  // Midnights passed between this day and today: 0 today, negative once the clock has gone back past it.
  int DaysAgo() const { return (Today() - Midnight()).WholeDays(); }

  DateTime AddSeconds(double count) const { return *this + TimeSpan::Seconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::Minutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::Hours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::Days(count); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
  TimeSpan operator-(DateTime earlier) const { return sinceStart_ - earlier.sinceStart_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan sinceStart_;
};

class JsonFault;
template <class T>
struct JsonCodec;

// A text: written as "yyyy-MM-ddTHH:mm:ss", read in any form that Parse takes.
template <>
struct JsonCodec<DateTime> {
  static Json Write(DateTime value);
  static bool Read(const Json& json, DateTime& value, JsonFault& fault);
};

// A time that is saved with its offset from universal time, so that it stays the same moment when the device moves to
// another time zone.
struct IsoDateTime {
  DateTime time;
};

template <>
struct JsonCodec<IsoDateTime> {
  static Json Write(IsoDateTime value);
  static bool Read(const Json& json, IsoDateTime& value, JsonFault& fault);
};

}  // namespace popcove
