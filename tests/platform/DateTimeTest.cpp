/*
 * Pins down the calendar, arithmetic and text forms of DateTime and TimeSpan, both counted in
 * ticks of 100 ns. Most cases are tables of inputs and expected results run through one loop, with
 * SCOPED_TRACE or a message naming the row that fails. Two rules run through them: equality
 * compares ticks and ignores the kind, so kinds are checked separately, and DateTime arithmetic
 * stops at the calendar's ends where TimeSpan arithmetic throws. Text cases also write the parsed
 * value out again, so that reading and writing are held to each other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>

#include "platform/DateTime.hpp"

using namespace dunmere::platform;

namespace {

TEST(DateTime, CalendarParts) {
    struct Case {
        DateTime date;
        int year, month, day, hour, minute, second;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // The rows sit on the edges of the leap rules: 29 February 2024 is day 31 + 29 = 60, 1 March
    // 1600 is day 61, and 2000 has 366 days because a century divisible by 400 is a leap year.
    const Case cases[] = {
        {DateTime::MinValue, 1, 1, 1, 0, 0, 0, DayOfWeek::Monday, 1},
        {DateTime::MaxValue, 9999, 12, 31, 23, 59, 59, DayOfWeek::Friday, 365},
        {DateTime(1970, 1, 1), 1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday, 1},
        {DateTime(2024, 2, 29, 13, 14, 15), 2024, 2, 29, 13, 14, 15, DayOfWeek::Thursday, 60},
        {DateTime(2000, 12, 31, 23, 59, 59), 2000, 12, 31, 23, 59, 59, DayOfWeek::Sunday, 366},
        {DateTime(1600, 3, 1), 1600, 3, 1, 0, 0, 0, DayOfWeek::Wednesday, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToIsoString());
        EXPECT_EQ(c.date.Year(), c.year);
        EXPECT_EQ(c.date.Month(), c.month);
        EXPECT_EQ(c.date.Day(), c.day);
        EXPECT_EQ(c.date.Hour(), c.hour);
        EXPECT_EQ(c.date.Minute(), c.minute);
        EXPECT_EQ(c.date.Second(), c.second);
        EXPECT_EQ(c.date.DayOfWeek(), c.weekday);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
        // Splitting a date into midnight and time of day must lose no tick, also for MaxValue,
        // whose last second carries a full fraction.
        EXPECT_EQ(c.date.Date() + c.date.TimeOfDay(), c.date);
    }
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    // One tick short of 3,652,059 whole days of 864,000,000,000 ticks, the length of the years 1
    // to 9999.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::MaxValue.TimeOfDay(), TimeSpan(TimeSpan::TicksPerDay - 1));

    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // 1900 is divisible by 100 but not by 400, so it is no leap year, unlike 2000 below.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
}

TEST(DateTime, Arithmetic) {
    const DateTime noon(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(noon.AddHours(13), DateTime(2024, 6, 2, 1, 0, 0));
    // January to May 2024 have 31 + 29 + 31 + 30 + 31 = 152 days, so the step lands on 1 January.
    EXPECT_EQ(noon.AddDays(-152), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_EQ(noon.AddMinutes(90).AddSeconds(30), DateTime(2024, 6, 1, 13, 30, 30));
    // A fraction of a millisecond is kept: 1.5 ms is 15,000 ticks.
    EXPECT_EQ(noon.AddMilliseconds(1.5).Ticks() - noon.Ticks(), 15'000);
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 0, 0) + TimeSpan(2, 0, 0), DateTime(2025, 1, 1, 1, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2023, 2, 1), TimeSpan(28, 0, 0, 0));
    EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2)).TotalHours(), -24.0);
    // When the target month is too short, the day is pulled back to its last day instead of
    // running over into the next month; AddYears treats 29 February the same way.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Twelve months back is March 2023, three more is December 2022, so the year has to be
    // borrowed across January.
    EXPECT_EQ(DateTime(2024, 3, 15).AddMonths(-15), DateTime(2022, 12, 15));
    EXPECT_EQ(noon.AddHours(1).Kind(), DateTimeKind::Utc);

    // Kinds are labels: the same instant compares equal.
    EXPECT_EQ(DateTime::SpecifyKind(noon, DateTimeKind::Local), noon);
    EXPECT_LT(noon, noon.AddTicks(1));
    EXPECT_GT(noon, DateTime::MinValue);

    // The constructor throws on an impossible date, while TryCreate reports one as an empty
    // optional. Hour 24 counts as impossible too.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::out_of_range);
    EXPECT_FALSE(DateTime::TryCreate(2024, 4, 31));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1));
}

// A result outside the years 1 to 9999 becomes the nearer end of the calendar instead of throwing
// or wrapping around, however large the step is.
TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    // Half an hour from the end, and firstDay half an hour from the start, so that even a step of
    // one hour can cross.
    const DateTime lastDay(9999, 12, 31, 23, 30, 0, DateTimeKind::Utc);
    const DateTime firstDay(1, 1, 1, 0, 30, 0);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        DateTime got;
        DateTime expected;
    };
    // Subtracting TimeSpan::MinValue is a case of its own, because its negation does not fit into
    // 64 bits; the result must still be the far end. Infinite steps stop at the end they point to,
    // and a NaN step leaves the date as it was.
    const Case cases[] = {
        {"a tick past the end", DateTime::MaxValue.AddTicks(1), DateTime::MaxValue},
        {"a tick before the start", DateTime::MinValue.AddTicks(-1), DateTime::MinValue},
        {"a day past the end", lastDay + TimeSpan(1, 0, 0, 0), DateTime::MaxValue},
        {"an hour before the start", firstDay - TimeSpan(1, 0, 0), DateTime::MinValue},
        {"the longest span", firstDay + TimeSpan::MaxValue, DateTime::MaxValue},
        {"the most negative span", lastDay + TimeSpan::MinValue, DateTime::MinValue},
        {"less the most negative span", firstDay - TimeSpan::MinValue, DateTime::MaxValue},
        {"1e300 days", lastDay.AddDays(1e300), DateTime::MaxValue},
        {"minus infinite seconds", lastDay.AddSeconds(-inf), DateTime::MinValue},
        {"NaN hours", lastDay.AddHours(nan), lastDay},
        {"a month past the end", lastDay.AddMonths(1), DateTime::MaxValue},
        {"the most months back", lastDay.AddMonths(INT_MIN), DateTime::MinValue},
        {"the most years ahead", firstDay.AddYears(INT_MAX), DateTime::MaxValue},
        {"a year before the start", firstDay.AddYears(-1), DateTime::MinValue},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // The kind survives stopping at the end; the comparisons above cannot show that, since
    // equality ignores it.
    EXPECT_EQ(lastDay.AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, IsoText) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
        const char* written;  // ToIsoString of the result, when it differs from the text
    };
    // The fraction is given in ticks, so .5 of a second is 5,000,000. Text with a Z or an offset
    // must come back as UTC.
    const auto utc = [](int y, int mo, int d, int h, int mi, int s, int64_t fraction = 0) {
        return DateTime::TryCreate(y, mo, d, h, mi, s, fraction, DateTimeKind::Utc);
    };
    // Text without a zone gets no kind of its own: the expected value keeps the default kind of
    // TryCreate.
    const auto plain = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return DateTime::TryCreate(y, mo, d, h, mi, s);
    };
    // An offset is subtracted to reach UTC: 14:07:09+05:30 is 08:37:09, and 23:30 at -02 is 01:30
    // of the next day. Digits past the seventh are cut, not rounded, so .123456789 ends in 4567.
    // Single-digit months, impossible dates, a dot without digits and trailing text are refused.
    const Case cases[] = {
        {"2024-03-05T14:07:09.1234567Z", utc(2024, 3, 5, 14, 7, 9, 1234567), nullptr},
        {"2024-03-05T14:07:09Z", utc(2024, 3, 5, 14, 7, 9), "2024-03-05T14:07:09.0000000Z"},
        {"2024-03-05t14:07:09.5z", utc(2024, 3, 5, 14, 7, 9, 5000000), "2024-03-05T14:07:09.5000000Z"},
        {"2024-03-05T14:07:09.123456789Z", utc(2024, 3, 5, 14, 7, 9, 1234567),
         "2024-03-05T14:07:09.1234567Z"},
        {"2024-03-05T14:07:09+05:30", utc(2024, 3, 5, 8, 37, 9), "2024-03-05T08:37:09.0000000Z"},
        {"2024-03-05T00:30:00-0100", utc(2024, 3, 5, 1, 30, 0), "2024-03-05T01:30:00.0000000Z"},
        {"2024-03-05T23:30:00-02", utc(2024, 3, 6, 1, 30, 0), "2024-03-06T01:30:00.0000000Z"},
        {"2024-03-05T14:07:09.0000000", plain(2024, 3, 5, 14, 7, 9), nullptr},
        {"2024-03-05 14:07", plain(2024, 3, 5, 14, 7), "2024-03-05T14:07:00.0000000"},
        {"2024-03-05", plain(2024, 3, 5), "2024-03-05T00:00:00.0000000"},
        {"0001-01-01T00:00:00.0000000", DateTime::MinValue, nullptr},
        {"9999-12-31T23:59:59.9999999Z", DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc),
         nullptr},
        {"", std::nullopt, nullptr},
        {"garbage", std::nullopt, nullptr},
        {"2024-3-5", std::nullopt, nullptr},
        {"2024-13-01", std::nullopt, nullptr},
        {"2024-02-30T00:00:00Z", std::nullopt, nullptr},
        {"2024-03-05T24:00:00Z", std::nullopt, nullptr},
        {"2024-03-05T14:07:09Zjunk", std::nullopt, nullptr},
        {"2024-03-05T14:07:09.Z", std::nullopt, nullptr},
        {"2024-03-05T14:07:09+25:00", std::nullopt, nullptr},
        {"0001-01-01T00:00:00+01:00", std::nullopt, nullptr},  // before the zero date once in UTC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::ParseIso(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        // For a refused text the check above has said all there is, and the lines below would
        // dereference an empty optional.
        if (!parsed) continue;
        EXPECT_EQ(parsed->Ticks(), c.expected->Ticks());
        EXPECT_EQ(parsed->Kind(), c.expected->Kind());
        // A null entry means that the text is already in the written form and must come back
        // unchanged.
        EXPECT_EQ(parsed->ToIsoString(), c.written ? c.written : c.text);
        EXPECT_EQ(DateTime::ParseIso(parsed->ToIsoString())->Ticks(), parsed->Ticks());
    }
    // The offset passed in only labels the text: 08:37:09 stays 08:37:09 and is not shifted by
    // five and a half hours.
    EXPECT_EQ(DateTime(2024, 3, 5, 8, 37, 9).ToIsoString(TimeSpan(5, 30, 0)),
              "2024-03-05T08:37:09.0000000+05:30");
    EXPECT_EQ(DateTime(2024, 3, 5).ToIsoString(-TimeSpan(4, 0, 0)), "2024-03-05T00:00:00.0000000-04:00");
}

// The first three texts are the three date forms HTTP allows, all for the same instant, and each
// must parse to it.
TEST(DateTime, HttpDateText) {
    const DateTime expected(1994, 11, 6, 8, 49, 37, DateTimeKind::Utc);
    struct Case {
        const char* text;
        std::optional<DateTime> result;
    };
    // Two-digit years fall in the century that makes 94 into 1994 and 30 into 2030. A leap second,
    // :60, is taken as :59 of the same minute. The comma form needs a two-digit day, while the
    // form without commas pads the day with a space.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", expected},
        {"Sunday, 06-Nov-94 08:49:37 GMT", expected},
        {"Sun Nov  6 08:49:37 1994", expected},
        {"  Sun, 06 Nov 1994 08:49:37 GMT  ", expected},
        {"Tue, 01-Jan-30 00:00:00 GMT", std::nullopt},  // the long form needs the long day name
        {"Tuesday, 01-Jan-30 00:00:00 GMT", DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
        {"Thu, 31 Dec 2026 23:59:60 GMT", DateTime(2026, 12, 31, 23, 59, 59, DateTimeKind::Utc)},
        {"", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 PST", std::nullopt},
        {"Sun, 06 Nov 1994", std::nullopt},
        {"Sun, 31 Feb 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 28:49:37 GMT", std::nullopt},
        {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Xyz, 06 Nov 1994 08:49:37 GMT", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::ParseHttpDate(c.text);
        ASSERT_EQ(parsed.has_value(), c.result.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.result);
            EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
        }
    }
    EXPECT_EQ(expected.ToHttpDate(), "Sun, 06 Nov 1994 08:49:37 GMT");
    // The format has whole seconds only, and the 999 ms are dropped rather than rounded up to :06.
    EXPECT_EQ(DateTime(2026, 1, 5, 3, 4, 5).AddMilliseconds(999).ToHttpDate(),
              "Mon, 05 Jan 2026 03:04:05 GMT");
    const DateTime someday(2031, 7, 19, 22, 0, 1, DateTimeKind::Utc);
    // The round trip is exact only because this date has no fraction of a second.
    EXPECT_EQ(DateTime::ParseHttpDate(someday.ToHttpDate()), someday);
}

TEST(TimeSpan, TextAndParts) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days stand before a dot and are left out when zero; a fraction is written with seven digits
    // and left out when zero. One minus sign covers the whole text, so -3 days and -250 ms read as
    // -3.00:00:00.2500000.
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan::FromSeconds(90), "00:01:30"},
        {TimeSpan(5, 30, 0), "05:30:00"},
        {-TimeSpan(4, 0, 0), "-04:00:00"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {-TimeSpan(3, 0, 0, 0, 250), "-3.00:00:00.2500000"},
        {TimeSpan::FromMilliseconds(1.5), "00:00:00.0015000"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.ToString(), c.text);
        // The size of MinValue is one tick more than MaxValue can hold, so its text is checked in
        // the writing direction only.
        if (c.span != TimeSpan::MinValue) {
            EXPECT_EQ(TimeSpan::Parse(c.text), c.span);
        }
    }

    EXPECT_EQ(TimeSpan::Parse("05:30"), TimeSpan(5, 30, 0));
    // A number on its own counts days, not hours, and blanks around it are ignored.
    EXPECT_EQ(TimeSpan::Parse(" -2 "), -TimeSpan(2, 0, 0, 0));
    // Hours end at 23 and minutes at 59, so longer spans have to be written with days; a dot must
    // be followed by something.
    for (const char* bad : {"", "abc", "25:00:00", "1:60", "12:00:00junk", "1.", "-", "00:00:00."})
        EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;

    // The parts of a negative span carry its sign: -1.5 hours is -1 hour and -30 minutes. The
    // Total values give the whole span in one unit instead.
    const TimeSpan span = -TimeSpan::FromHours(1.5);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_EQ(span.TotalHours(), -1.5);
    EXPECT_EQ(span.TotalMinutes(), -90.0);
    EXPECT_EQ(span.Duration(), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan(2, 3, 4, 5).Days(), 2);
    EXPECT_EQ(TimeSpan::FromDays(1.25).TotalDays(), 1.25);
    EXPECT_EQ(TimeSpan::FromSeconds(1.1).Ticks(), 11'000'000);  // rounded, not truncated
    EXPECT_EQ(TimeSpan::FromSeconds(10) * 1.5, TimeSpan::FromSeconds(15));
    EXPECT_EQ(TimeSpan::FromSeconds(10) / 4, TimeSpan::FromMilliseconds(2500));
    // A span too long for its ticks throws, whereas DateTime::AddDays with the same number stops
    // at the end of the calendar.
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
}

}  // namespace
