/*
 * Converts between a count of milliseconds since the start of year 1, calendar fields and text.
 * The count is the only state of a DateTime; the calendar fields are worked out from it on demand
 * through std::chrono. Reading text goes through a Scanner that remembers failure, so the parsers
 * run straight through and check once at the end. The JSON codecs are thin layers over the parsing
 * and formatting here.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/record.h"
#include "engine/base/text.h"
#include "engine/ports/clock.h"

namespace popcove {
namespace {

namespace calendar = std::chrono;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

constexpr int kLastYear = 9999;
constexpr calendar::sys_days kFirstDay = calendar::year(1) / 1 / 1;
constexpr calendar::sys_days kEndDay = calendar::year(kLastYear + 1) / 1 / 1;
// One past the largest count a DateTime may hold, which is the last millisecond of the year 9999.
constexpr std::int64_t kWholeRange = (kEndDay - kFirstDay).count() * kDay;

calendar::sys_days CalendarDay(DateTime time) { return kFirstDay + calendar::days(time.DayNumber()); }
calendar::year_month_day CalendarDate(DateTime time) { return CalendarDay(time); }

// Takes a date apart from the left. Once anything is amiss it stays failed.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  // With nothing but digits left the search returns npos, which min turns into the remaining
  // length.
  std::size_t DigitsAhead() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

  int Number(std::size_t fewestDigits, std::size_t mostDigits) {
    std::size_t digits = DigitsAhead();
    // A wrong digit count only marks the failure. The digits are still consumed and some number is
    // returned, so callers must not trust the value until they have checked Failed.
    Require(digits >= fewestDigits && digits <= mostDigits);
    int number = ParseInt(rest_.substr(0, digits)).value_or(0);
    rest_.remove_prefix(digits);
    return number;
  }

  bool Take(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  void Require(bool condition) { failed_ |= !condition; }
  bool AtEnd() const { return rest_.empty(); }
  bool Failed() const { return failed_; }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

DateTime ScanDate(Scanner& scanner) {
  auto afterSeparator = [&scanner](std::size_t fewestDigits, std::size_t mostDigits) {
    scanner.Require(scanner.Take("/") || scanner.Take("-"));
    return scanner.Number(fewestDigits, mostDigits);
  };
  // Four leading digits mean year, month, day; otherwise the month comes first, so "3/10/2025" is
  // the 10th of March.
  bool yearFirst = scanner.DigitsAhead() == 4;
  int year = yearFirst ? scanner.Number(4, 4) : 0;
  int month = yearFirst ? afterSeparator(1, 2) : scanner.Number(1, 2);
  int day = afterSeparator(1, 2);
  if (!yearFirst) year = afterSeparator(4, 4);

  DateTime date(year, month, day);
  // The constructor carries excess days over and clamps the year, so a date that does not exist
  // comes back changed: 2025-02-30 turns into the 2nd of March and is refused here.
  scanner.Require(date.Year() == year && date.Month() == month && date.Day() == day);
  return date;
}

TimeSpan ScanTimeOfDay(Scanner& scanner) {
  int hour = scanner.Number(1, 2);
  scanner.Require(scanner.Take(":"));
  int minute = scanner.Number(2, 2);
  int second = scanner.Take(":") ? scanner.Number(2, 2) : 0;
  // A fraction of a second is accepted but dropped.
  if (scanner.Take(".")) scanner.Number(1, 9);

  if (bool afternoon = scanner.Take(" PM"); afternoon || scanner.Take(" AM")) {
    scanner.Require(hour >= 1 && hour <= 12);
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    hour = hour % 12 + (afternoon ? 12 : 0);
  }
  scanner.Require(hour < 24 && minute < 60 && second < 60);
  return TimeSpan::Milliseconds(hour * kHour + minute * kMinute + second * kSecond);
}

}  // namespace

TimeSpan TimeSpan::Seconds(double count) {
  if (std::isnan(count)) return {};
  // Clamping before rounding keeps huge or infinite counts within what llround can return. NaN
  // would pass through the clamp, hence the check above.
  return Milliseconds(std::llround(std::clamp<double>(count * kSecond, -kWholeRange, kWholeRange)));
}

int TimeSpan::WholeSeconds() const {
  using Limits = std::numeric_limits<int>;
  // The division drops the fraction towards zero, so -1500 ms gives -1. The full range is some 315
  // billion seconds, far more than an int holds.
  return static_cast<int>(std::clamp<std::int64_t>(milliseconds_ / kSecond, Limits::min(), Limits::max()));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Months are added to the first day of a year, so the result is a real date for any month
  // number: month 13 of 2025 is January 2026. The day is added afterwards as a plain count, which
  // lets it run into other months.
  calendar::sys_days first = calendar::year(std::clamp(year, 1, kLastYear)) / 1 / 1 + calendar::months(month - 1);
  std::int64_t days = (first - kFirstDay).count() + day - 1;
  *this = DateTime() + TimeSpan::Milliseconds(days * kDay + hour * kHour + minute * kMinute + second * kSecond);
}

DateTime DateTime::Now() { return Port<Clock>().Now(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(Trim(text));
  DateTime time = ScanDate(scanner);
  if (scanner.Take(" ") || scanner.Take("T")) time = time + ScanTimeOfDay(scanner);
  // Text left over is a failure too, so a date followed by "Z" or an offset is refused here and
  // needs ParseIso.
  if (scanner.Failed() || !scanner.AtEnd()) return std::nullopt;
  return time;
}

std::string DateTime::ToString() const { return Format("yyyy/MM/dd HH:mm:ss"); }

std::string DateTime::ToIsoString() const {
  int minutes = static_cast<int>(Port<Clock>().UtcOffset().TotalMilliseconds() / kMinute);
  int ahead = std::abs(minutes);
  // The sign is written separately because the hours alone could lose it: -30 minutes becomes
  // "-00:30".
  return fmt::format("{}{}{:02}:{:02}", Format("yyyy-MM-ddTHH:mm:ss"), minutes < 0 ? '-' : '+', ahead / 60, ahead % 60);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner scanner(Trim(text));
  DateTime time = ScanDate(scanner);
  scanner.Require(scanner.Take("T"));
  time = time + ScanTimeOfDay(scanner);
  if (scanner.Take("Z")) {
    time = time + Port<Clock>().UtcOffset();
  } else if (bool ahead = scanner.Take("+"); ahead || scanner.Take("-")) {
    const int hours = scanner.Number(2, 2);
    scanner.Require(scanner.Take(":"));
    const int minutes = scanner.Number(2, 2);
    scanner.Require(hours < 24 && minutes < 60);
    const TimeSpan written = TimeSpan::Minutes((ahead ? 1 : -1) * (hours * 60 + minutes));
    // Taking off the written offset gives universal time, and adding the present one gives local
    // time: 12:00+08:00 read at +01:00 is 05:00.
    time = time - written + Port<Clock>().UtcOffset();
  }
  if (scanner.Failed() || !scanner.AtEnd()) return std::nullopt;
  return time;
}

std::string DateTime::Format(std::string_view pattern) const {
  struct Field {
    std::string_view letters;
    int value;
  };
  // The first match wins, so "yyyy" must stand before "yy"; the other way round 2025 would come
  // out as "2525".
  const Field fields[] = {{"yyyy", Year()}, {"yy", Year() % 100}, {"MM", Month()}, {"dd", Day()},
                          {"HH", Hour()},   {"mm", Minute()},     {"ss", Second()}};
  std::string text;
  while (!pattern.empty()) {
    auto field = std::ranges::find_if(fields, [&](const Field& known) { return pattern.starts_with(known.letters); });
    if (field == std::end(fields)) {
      text += pattern.front();
      pattern.remove_prefix(1);
    } else {
      // The number of letters is the minimum width, padded with zeros: March under "MM" is "03".
      text += fmt::format("{:0{}}", field->value, field->letters.size());
      pattern.remove_prefix(field->letters.size());
    }
  }
  return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }
int DateTime::Hour() const { return static_cast<int>(sinceStart_.TotalMilliseconds() % kDay / kHour); }
int DateTime::Minute() const { return static_cast<int>(sinceStart_.TotalMilliseconds() % kHour / kMinute); }
int DateTime::Second() const { return static_cast<int>(sinceStart_.TotalMilliseconds() % kMinute / kSecond); }
int DateTime::DayOfYear() const { return DayNumber() - DateTime(Year(), 1, 1).DayNumber() + 1; }
int DateTime::Weekday() const { return static_cast<int>(calendar::weekday(CalendarDay(*this)).c_encoding()); }
int DateTime::DayNumber() const { return static_cast<int>(sinceStart_.TotalMilliseconds() / kDay); }

DateTime DateTime::Midnight() const { return DateTime() + TimeSpan::Milliseconds(DayNumber() * kDay); }

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // Constructor and operators all pass through this clamp, so the count is never negative and the
  // divisions and remainders above need no care for signs.
  sum.sinceStart_ = std::clamp(sinceStart_ + span, TimeSpan(), TimeSpan::Milliseconds(kWholeRange - 1));
  return sum;
}

// Milliseconds are not written, so a time read back may be up to 999 ms earlier.
Json JsonCodec<DateTime>::Write(DateTime value) { return value.Format("yyyy-MM-ddTHH:mm:ss"); }

bool JsonCodec<DateTime>::Read(const Json& json, DateTime& value, JsonFault& fault) {
  // The value is assigned only after a successful parse, so a bad text leaves it as it was.
  std::optional<DateTime> parsed = DateTime::Parse(json.AsText());
  if (!parsed) return fault.Expected("a date");
  value = *parsed;
  return true;
}

Json JsonCodec<IsoDateTime>::Write(IsoDateTime value) { return value.time.ToIsoString(); }

bool JsonCodec<IsoDateTime>::Read(const Json& json, IsoDateTime& value, JsonFault& fault) {
  std::optional<DateTime> parsed = DateTime::ParseIso(json.AsText());
  if (!parsed) return fault.Expected("a date");
  value.time = *parsed;
  return true;
}

}  // namespace popcove
