// Calendar dates and time spans counted in 100-nanosecond ticks from 0001-01-01, with ISO 8601 and HTTP-date
// text.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace dunmere::platform {

// A signed duration in ticks of 100 ns. Arithmetic that leaves the range throws std::out_of_range,
// so an overflow is never a silently wrong time.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // The fractional forms round to the nearest tick; NaN or a value out of range throws std::out_of_range.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr int64_t Ticks() const { return ticks_; }
    // Components of the span; each carries the span's sign (-1.5 h has Hours() -1 and Minutes() -30).
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;  // the absolute value
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only when it is not zero.
    std::string ToString() const;
    // Reads "[-]d", "[-][d.]hh:mm[:ss[.f...]]" with optional surrounding blanks; nullopt for anything else.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day from 0001-01-01 00:00:00 (the zero date) to 9999-12-31 23:59:59.9999999 on the
// proleptic Gregorian calendar. The kind is a label: comparisons and differences look at the ticks only.
// Building an impossible date throws std::out_of_range; arithmetic that would leave the range stops at
// MinValue or MaxValue instead (a date read from outside, such as a server's, must not abort the game
// when a day is added to it); parsing text never throws.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'652'059LL * TimeSpan::TicksPerDay - 1;
    // Ticks of 1970-01-01T00:00:00Z, the Unix epoch.
    static constexpr int64_t UnixEpochTicks = 719'162LL * TimeSpan::TicksPerDay;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static DateTime FromUnixMilliseconds(int64_t milliseconds);  // Utc
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // throws std::out_of_range for a month outside 1..12

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    dunmere::platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    int64_t ToUnixMilliseconds() const;

    // Each step stops at MinValue or MaxValue rather than leave the calendar.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // The fractional forms round to the nearest tick; NaN adds nothing.
    DateTime AddMilliseconds(double value) const { return AddScaled(value, TimeSpan::TicksPerMillisecond); }
    DateTime AddSeconds(double value) const { return AddScaled(value, TimeSpan::TicksPerSecond); }
    DateTime AddMinutes(double value) const { return AddScaled(value, TimeSpan::TicksPerMinute); }
    DateTime AddHours(double value) const { return AddScaled(value, TimeSpan::TicksPerHour); }
    DateTime AddDays(double value) const { return AddScaled(value, TimeSpan::TicksPerDay); }
    // Calendar steps: the day is clamped to the length of the target month (31 Jan + 1 month = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(static_cast<int>(std::clamp<int64_t>(int64_t{years} * 12, INT32_MIN, INT32_MAX))); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan span) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

    // "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z" for a Utc date (nothing for the other kinds).
    std::string ToIsoString() const;
    // The same wall time written with an explicit offset, "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm".
    std::string ToIsoString(TimeSpan offset) const;
    // Reads "yyyy-MM-dd", optionally followed by 'T' (or a blank) and "HH:mm[:ss[.f...]]", optionally
    // followed by "Z", "+hh:mm", "+hhmm" or "+hh". A date with a zone is converted to UTC and has kind Utc;
    // one without has kind Unspecified. Fractions beyond 7 digits are cut. nullopt for anything else.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT" (the ticks are taken as UTC; fractions are dropped).
    std::string ToHttpDate() const;
    // Reads IMF-fixdate and the two obsolete forms, RFC 850 ("Sunday, 06-Nov-94 08:49:37 GMT", two-digit
    // years 70-99 are 19xx and 00-69 are 20xx) and asctime ("Sun Nov  6 08:49:37 1994"). Kind Utc; nullopt
    // otherwise.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    // Builds a date from its parts, or nullopt when it does not exist (30 February, hour 24, ...).
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int64_t fractionTicks = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

private:
    DateTime AddScaled(double value, int64_t ticksPerUnit) const;
    // The ticks held to the calendar's range, with this date's kind.
    DateTime Clamped(int64_t ticks) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// For test failure messages and logs.
std::ostream& operator<<(std::ostream& out, const TimeSpan& span);
std::ostream& operator<<(std::ostream& out, const DateTime& date);

}  // namespace dunmere::platform
