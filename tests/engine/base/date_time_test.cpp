/*
 * Checks the calendar arithmetic of date times and the text forms they are written in and read
 * from. Constructing a date carries excess months and days over, whereas parsing refuses them. ISO
 * times also depend on the clock port, whose UTC offset turns a moment into local time, so that
 * test plugs in a clock with a fixed offset.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/record.h"
#include "engine/ports/clock.h"

namespace popcove {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  DateTime eve(2024, 12, 31, 23, 59, 59);
  EXPECT_EQ(eve.DayOfYear(), 366);
  // Weekdays count from Sunday as 0, so this Tuesday is 2.
  EXPECT_EQ(eve.Weekday(), 2);
  EXPECT_EQ(eve.Midnight(), DateTime(2024, 12, 31));

  DateTime newYear = eve.AddSeconds(1);
  EXPECT_EQ(newYear.DayOfYear(), 1);
  EXPECT_EQ(newYear.DayNumber(), eve.DayNumber() + 1);
  EXPECT_EQ(newYear.AddDays(4).Weekday(), 0);
  // Month 13 becomes January 2025, whose day 32 is February 1.
  EXPECT_EQ(DateTime(2024, 13, 32), DateTime(2025, 2, 1));
  // The difference is -1.9 seconds, and whole seconds are cut towards zero.
  EXPECT_EQ((eve - newYear.AddSeconds(0.9)).WholeSeconds(), -1);
}

TEST(DateTime, WritesPatternsAndReadsItsOwnForms) {
  DateTime time(2025, 3, 4, 17, 5, 9);
  EXPECT_EQ(time.Format("yyMMddHHmm"), "2503041705");
  EXPECT_EQ(time.Format("yyyy-MM-dd HH:mm:ss"), "2025-03-04 17:05:09");
  EXPECT_EQ(time.ToString(), "2025/03/04 17:05:09");
  // With slashes and the year last, the month comes first. Fractions of a second are dropped.
  for (const char* text :
       {"2025/03/04 17:05:09", " 2025-03-04 17:05:09 ", "2025-3-4T17:05:09.25", "3/4/2025 5:05:09 PM"}) {
    EXPECT_EQ(DateTime::Parse(text), time) << text;
  }
  EXPECT_EQ(DateTime::Parse("3/4/2025 12:00 AM"), time.Midnight());
  EXPECT_EQ(DateTime::Parse("2025-03-04"), time.Midnight());
  EXPECT_EQ(ParseJson<DateTime>(DumpJson(time)), time);
}

TEST(DateTime, RefusesWhatIsNoDate) {
  for (const char* text :
       {"", "soon", "2025", "2025-02-29", "2025-13-01", "0000-01-01", "2025-03-04 24:00:00", "2025-03-04 12",
        "2025-03-04 13:00 PM", "2025-03-04 12:00:00 x", "2025-2000000000-1", "99999999999999/1/1"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_FALSE(ParseJson<DateTime>("12"));
}

TEST(DateTime, ReadsIsoTimesBackAsTheSameMomentInThePresentZone) {
  struct EightHoursAhead final : Clock {
    DateTime Now() const override { return DateTime(2025, 3, 10, 12); }
    TimeSpan RunTime() const override { return {}; }
    TimeSpan UtcOffset() const override { return TimeSpan::Hours(8); }
  } clock;
  // The port outlives this test but the clock does not, so the earlier one is kept here and
  // plugged back at the end.
  Clock* const plugged = pluggedPort<Clock>;
  Plug<Clock>(&clock);

  const DateTime time(2025, 3, 4, 17, 5, 9);
  EXPECT_EQ(time.ToIsoString(), "2025-03-04T17:05:09+08:00");
  // Taking off each offset gives 09:05:09 UTC, as in 10:35:09 less 1:30, and adding eight hours
  // gives 17:05:09. A text without an offset is taken as local time already.
  for (const char* text : {"2025-03-04T17:05:09+08:00", "2025-03-04T10:35:09+01:30", "2025-03-04T04:05:09-05:00",
                           "2025-03-04T09:05:09Z", "2025-03-04T17:05:09"}) {
    EXPECT_EQ(DateTime::ParseIso(text), time) << text;
  }
  for (const char* text : {"2025-03-04T17:05:09+8:00", "2025-03-04T17:05:09+08", "2025-03-04T17:05:09+24:00",
                           "2025-03-04 17:05:09+08:00", "2025-03-04"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  EXPECT_EQ(DumpJson(IsoDateTime{time}), R"("2025-03-04T17:05:09+08:00")");
  EXPECT_EQ(ParseJson<IsoDateTime>(R"("2025-03-04T09:05:09+00:00")")->time, time);
  EXPECT_FALSE(ParseJson<IsoDateTime>("12"));
  Plug<Clock>(plugged);
}

TEST(DateTime, StopsAtTheEndsInsteadOfOverflowing) {
  DateTime last = DateTime(2025, 1, 1).AddDays(1e300);
  EXPECT_EQ(last.ToString(), "9999/12/31 23:59:59");
  EXPECT_EQ(last.AddDays(-1e300), DateTime());
  // INT_MAX seconds are only about 68 years, so this span is capped rather than wrapped.
  EXPECT_EQ((last - DateTime()).WholeSeconds(), INT_MAX);
}

}  // namespace
}  // namespace popcove
