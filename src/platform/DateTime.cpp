/*
 * Implements time spans and calendar dates as 64-bit tick counts, with seven decimal digits to the
 * second. A DateTime counts ticks from 0001-01-01 and stays between 0 and MaxTicks; DaysFromCivil
 * and CivilFromDays convert between its day number and year, month and day. Span arithmetic throws
 * when the result does not fit, whereas stepping a date stops at the nearest end of the calendar.
 * The parsers walk the text with a Reader and return nullopt for malformed or impossible input,
 * and the date parsers leave the range checks on the parts to TryCreate.
 */
#include "platform/DateTime.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace dunmere::platform {

namespace {

// The order matters: DayOfWeek numbers the days from Sunday as 0 and indexes this table, and the
// month table is indexed by month minus one.
constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days from 0001-01-01 to the given civil date (proleptic Gregorian; after H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is taken to begin in March, so January and February belong to the year before and
    // the leap day falls at the very end.
    y -= m <= 2;
    // Rounds down for negative years too, so that yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March. For 1 May the month index is 2, and (153 * 2 + 2) / 5 = 61, the 31 days
    // of March plus the 30 of April.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 306 days separate 0000-03-01 (the algorithm's origin) from 0001-01-01.
    return era * 146097 + doe - 306;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil. Day 0 gives z = 306, yoe = 0, doy = 306 and mp = 10, hence day 1
// of month 1; the January correction then lifts year 0 to 1, which is 0001-01-01.
Civil CivilFromDays(int64_t days) {
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of the 400-year cycle: for doe = 146096 the sum is 145999 and the year 399, while without it
    // 146000 / 365 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds to the nearest tick, halves away from zero. The range test is written negated so that
// NaN, which fails every comparison, throws as well.
TimeSpan FromDouble(double value, int64_t scale) {
    const double ticks = std::round(value * static_cast<double>(scale));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks > -9.2233720368547758e18 && ticks < 9.2233720368547758e18))
        throw std::out_of_range("TimeSpan overflow");
    return TimeSpan(static_cast<int64_t>(ticks));
}

int64_t CheckedAdd(int64_t a, int64_t b, const char* what) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) throw std::out_of_range(what);
    return r;
}

int64_t PartsToTicks(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Parts may be negative or exceed their usual range: 1 hour and -30 minutes make 30 minutes.
    // Widening days first puts the sum in 64 bits, where int parts cannot overflow it; only the
    // later step to ticks needs the check.
    const int64_t ms = ((((static_cast<int64_t>(days) * 24 + hours) * 60 + minutes) * 60) + seconds) * 1000 +
                       static_cast<int64_t>(milliseconds);
    if (ms > INT64_MAX / TimeSpan::TicksPerMillisecond || ms < INT64_MIN / TimeSpan::TicksPerMillisecond)
        throw std::out_of_range("TimeSpan overflow");
    return ms * TimeSpan::TicksPerMillisecond;
}

// A small cursor over text for the parsers below: each step either consumes what it expects or fails.
struct Reader {
    // A view, so the text must outlive the Reader.
    std::string_view s;
    size_t pos = 0;

    bool AtEnd() const { return pos >= s.size(); }
    // The end of the text reads as '\0', which lets callers look ahead without checking AtEnd
    // first.
    char Peek() const { return AtEnd() ? '\0' : s[pos]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    bool AcceptAny(std::string_view chars) {
        if (AtEnd() || chars.find(s[pos]) == std::string_view::npos) return false;
        ++pos;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    }
    // Exactly n digits.
    std::optional<int> Digits(int n) {
        // pos moves only once all n digits are read, so a failed call leaves the cursor where it
        // was.
        if (pos + n > s.size()) return std::nullopt;
        int v = 0;
        for (int i = 0; i < n; ++i) {
            const char c = s[pos + i];
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        pos += n;
        return v;
    }
    // Between min and max digits.
    std::optional<int64_t> Number(int minDigits, int maxDigits) {
        int64_t v = 0;
        int n = 0;
        // Stops after maxDigits and leaves further digits for the next step, which usually fails
        // on them: with a maximum of two, "123" reads as 12 and the 3 remains. On failure the
        // digits read so far stay consumed.
        while (n < maxDigits && !AtEnd() && s[pos] >= '0' && s[pos] <= '9') {
            v = v * 10 + (s[pos] - '0');
            ++pos;
            ++n;
        }
        if (n < minDigits) return std::nullopt;
        return v;
    }
    // A decimal fraction after the point, as ticks; digits beyond the seventh are read and dropped.
    std::optional<int64_t> FractionTicks() {
        int64_t ticks = 0;
        int n = 0;
        while (!AtEnd() && s[pos] >= '0' && s[pos] <= '9') {
            if (n < 7) ticks = ticks * 10 + (s[pos] - '0');
            ++pos;
            ++n;
        }
        if (n == 0) return std::nullopt;
        // Scales short fractions up to seven places: "5" becomes 5000000 and "05" becomes 500000.
        for (int i = n; i < 7; ++i) ticks *= 10;
        return ticks;
    }
    // One of the names; returns its index.
    template <size_t N>
    std::optional<int> Name(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N; ++i) {
            // Case matters, and a name also matches as the start of a longer word: "Sun" matches
            // "Sunday". substr shortens itself near the end of the text, so a cut-off name
            // compares unequal.
            if (s.substr(pos, names[i].size()) == names[i]) {
                pos += names[i].size();
                return static_cast<int>(i);
            }
        }
        return std::nullopt;
    }
    bool Literal(std::string_view text) {
        if (s.substr(pos, text.size()) != text) return false;
        pos += text.size();
        return true;
    }
};

void AppendTwo(std::string& out, int v) {
    // Writes the last two digits only, with a leading zero: 7 gives "07", and 123 would give "23".
    out.push_back(static_cast<char>('0' + v / 10 % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// TimeSpan
// ------------------------------------------------------------------------------------------------

const TimeSpan TimeSpan::Zero{0};
const TimeSpan TimeSpan::MinValue{INT64_MIN};
const TimeSpan TimeSpan::MaxValue{INT64_MAX};

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(PartsToTicks(0, hours, minutes, seconds, 0)) {}
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(PartsToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromDouble(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromDouble(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromDouble(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromDouble(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromDouble(value, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}
TimeSpan TimeSpan::Negate() const {
    // The lowest value has no positive counterpart in 64 bits. Duration passes through here, so it
    // throws for MinValue too.
    if (ticks_ == INT64_MIN) throw std::out_of_range("TimeSpan overflow");
    return TimeSpan(-ticks_);
}
TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(CheckedAdd(ticks_, other.ticks_, "TimeSpan overflow"));
}
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t r = 0;
    // Not written as adding the negation, because Negate refuses MinValue even where the
    // difference fits: -1 tick minus MinValue is exactly MaxValue.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) throw std::out_of_range("TimeSpan overflow");
    return TimeSpan(r);
}
TimeSpan TimeSpan::operator*(double factor) const {
    // The calculation runs in double, so spans above 2^53 ticks may lose their last digits. In
    // operator/ a divisor of zero gives infinity or NaN, which FromDouble rejects by throwing.
    return FromDouble(static_cast<double>(ticks_) * factor, 1);
}
TimeSpan TimeSpan::operator/(double divisor) const {
    return FromDouble(static_cast<double>(ticks_) / divisor, 1);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude as unsigned so that MinValue prints too.
    uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    if (ticks_ < 0) out.push_back('-');
    const uint64_t days = t / TicksPerDay;
    t %= TicksPerDay;
    // The day count is left out when zero, as is the fraction: 1 day, 2 hours, 3 minutes and 4.5
    // seconds print as "1.02:03:04.5000000", two hours alone as "02:00:00".
    if (days > 0) out += std::to_string(days) + ".";
    AppendTwo(out, static_cast<int>(t / TicksPerHour));
    out.push_back(':');
    AppendTwo(out, static_cast<int>(t / TicksPerMinute % 60));
    out.push_back(':');
    AppendTwo(out, static_cast<int>(t / TicksPerSecond % 60));
    if (const auto fraction = static_cast<int>(t % TicksPerSecond); fraction != 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, ".%07d", fraction);
        out += buf;
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Reader r{text};
    r.SkipBlanks();
    const bool negative = r.Accept('-');
    // What this number means depends on the next character: a point makes it days, a colon hours,
    // and the end of the text days again. So "1.02:03" is a day, two hours and three minutes, and
    // "1:02" an hour and two minutes.
    auto first = r.Number(1, 8);
    if (!first) return std::nullopt;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (r.Accept('.')) {
        days = *first;
        auto h = r.Number(1, 2);
        if (!h || !r.Accept(':')) return std::nullopt;
        hours = *h;
    } else if (r.Accept(':')) {
        hours = *first;
    } else {
        days = *first;  // a bare number is a count of days
        r.SkipBlanks();
        // The bound keeps the multiplication by TicksPerDay within 64 bits.
        if (!r.AtEnd() || days > 10'675'199) return std::nullopt;
        return TimeSpan(negative ? -days * TicksPerDay : days * TicksPerDay);
    }
    auto m = r.Number(1, 2);
    if (!m) return std::nullopt;
    minutes = *m;
    if (r.Accept(':')) {
        auto sec = r.Number(1, 2);
        if (!sec) return std::nullopt;
        seconds = *sec;
        if (r.Accept('.')) {
            auto f = r.FractionTicks();
            if (!f) return std::nullopt;
            fraction = *f;
        }
    }
    r.SkipBlanks();
    // Hours stop at 23 even without a day part, so "24:00" is refused and must be written
    // "1.00:00".
    if (!r.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    if (days > INT64_MAX / TicksPerDay) return std::nullopt;
    int64_t ticks = days * TicksPerDay;
    // The last whole day that fits leaves room for only part of a day, so adding the time can
    // still overflow after the check on days.
    if (__builtin_add_overflow(
            ticks, hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction,
            &ticks))
        return std::nullopt;
    // The magnitude is built as a positive number and negated last, which cannot overflow.
    return TimeSpan(negative ? -ticks : ticks);
}

std::ostream& operator<<(std::ostream& out, const TimeSpan& span) {
    return out << span.ToString();
}

// ------------------------------------------------------------------------------------------------
// DateTime
// ------------------------------------------------------------------------------------------------

const DateTime DateTime::MinValue{};
const DateTime DateTime::MaxValue{DateTime::MaxTicks};

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime millisecond out of range");
    auto d =
        TryCreate(year, month, day, hour, minute, second, millisecond * TimeSpan::TicksPerMillisecond, kind);
    if (!d) throw std::out_of_range("DateTime parts out of range");
    *this = *d;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, DateTimeKind kind) {
    // The month is tested before DaysInMonth is called, since that throws for a month outside 1 to
    // 12. Second 60 is refused here; ParseHttpDate maps it to 59 beforehand.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond)
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day);
    DateTime d;
    // The ticks are set directly, without the range check of the constructor: the tests above
    // already keep them between 0 and MaxTicks.
    d.ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fractionTicks;
    d.kind_ = kind;
    return d;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // Compared in milliseconds before multiplying, because the product itself could overflow.
    if (milliseconds > (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond ||
        milliseconds < -UnixEpochTicks / TimeSpan::TicksPerMillisecond)
        throw std::out_of_range("DateTime out of range");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const {
    // One tick before 1970 gives -1 millisecond here, where plain division would give 0.
    const int64_t delta = ticks_ - UnixEpochTicks;
    // Floor, so that times before 1970 round towards the past like the rest of the calendar.
    return delta >= 0 ? delta / TimeSpan::TicksPerMillisecond
                      : -((-delta + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::Date() const {
    // Dropping the time of day keeps the kind. Ticks are not negative, so the remainder is the
    // time since midnight.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}
int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

// Inside the class the plain name DayOfWeek means this method, hence the full name in the cast.
// Day 719162, which is 1970-01-01, gives 719163 % 7 = 4, a Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<dunmere::platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    // Counts from 1: on 1 February the difference to 1 January is 31 and the result 32.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Clamped(int64_t ticks) const {
    return DateTime(std::clamp<int64_t>(ticks, 0, MaxTicks), kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // ticks_ lies in [0, MaxTicks], so only a positive step can overflow, and then it is past the end.
    int64_t r = 0;
    if (__builtin_add_overflow(ticks_, ticks, &r)) return Clamped(MaxTicks);
    return Clamped(r);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    int64_t r = 0;
    // Only subtracting a negative span can overflow, and that points past the end; a large
    // positive span gives a negative result, which is clamped to the start.
    if (__builtin_sub_overflow(ticks_, span.Ticks(), &r)) return Clamped(MaxTicks);
    return Clamped(r);
}

DateTime DateTime::AddScaled(double value, int64_t ticksPerUnit) const {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // NaN must be caught before the conversion to an integer, which is undefined for it; such a
    // step leaves the date unchanged.
    if (std::isnan(ticks)) return *this;
    // Any step longer than the whole calendar lands on one of its ends.
    constexpr double span = static_cast<double>(MaxTicks);
    return AddTicks(static_cast<int64_t>(std::clamp(ticks, -span, span)));
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Months counted from January of year 0. For 31 January 2024 plus one month the index is 2024
    // * 12 + 0 + 1 = 24289, giving year 2024 and month 2; the day is then cut from 31 to 29.
    const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    const int64_t year = index / 12;
    const int month = static_cast<int>(index % 12) + 1;
    // Below 12 lies before year 1. A negative index would also have made month invalid, so this
    // must return before month is used.
    if (index < 12) return Clamped(0);
    if (year > 9999) return Clamped(MaxTicks);
    const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    // The time of day carries over unchanged; only the clamped results above lose it.
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay,
                    kind_);
}

std::string DateTime::ToIsoString() const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", c.year, c.month, c.day, Hour(),
                  Minute(), Second(), static_cast<int>(ticks_ % TimeSpan::TicksPerSecond));
    std::string out = buf;
    if (kind_ == DateTimeKind::Utc) out.push_back('Z');
    return out;
}

std::string DateTime::ToIsoString(TimeSpan offset) const {
    // Made Unspecified so that no 'Z' is written before the offset. The ticks are not shifted: the
    // date must already be the wall time at that offset.
    std::string out = SpecifyKind(*this, DateTimeKind::Unspecified).ToIsoString();
    // Seconds of the offset are dropped and the sign comes from the whole minutes. Minus five and
    // a half hours is -330 minutes and prints "-05:30"; minus 30 seconds prints "+00:00".
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    out.push_back(minutes < 0 ? '-' : '+');
    AppendTwo(out, static_cast<int>(magnitude / 60));
    out.push_back(':');
    AppendTwo(out, static_cast<int>(magnitude % 60));
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Reader r{text};
    r.SkipBlanks();
    auto year = r.Digits(4);
    if (!year || !r.Accept('-')) return std::nullopt;
    auto month = r.Digits(2);
    if (!month || !r.Accept('-')) return std::nullopt;
    auto day = r.Digits(2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    // The time is optional, and a date alone means midnight. Within the time, the seconds and
    // their fraction may be left out too.
    if (r.AcceptAny("Tt ")) {
        auto h = r.Digits(2);
        if (!h || !r.Accept(':')) return std::nullopt;
        auto m = r.Digits(2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (r.Accept(':')) {
            auto s = r.Digits(2);
            if (!s) return std::nullopt;
            second = *s;
            if (r.AcceptAny(".,")) {
                auto f = r.FractionTicks();
                if (!f) return std::nullopt;
                fraction = *f;
            }
        }
    }
    // Empty means that the text named no zone, which differs from zero: the result is then
    // Unspecified instead of Utc.
    std::optional<int64_t> offsetMinutes;
    if (r.AcceptAny("Zz")) {
        offsetMinutes = 0;
    } else if (r.Peek() == '+' || r.Peek() == '-') {
        const bool west = r.Peek() == '-';
        ++r.pos;
        auto oh = r.Digits(2);
        if (!oh) return std::nullopt;
        int om = 0;
        if (r.Accept(':')) {
            auto m = r.Digits(2);
            if (!m) return std::nullopt;
            om = *m;
        } else if (!r.AtEnd() && r.Peek() != ' ') {
            // Without a colon the minutes must follow directly, as in "+0530"; a blank or the end
            // of the text after the hours means a whole-hour offset such as "+05".
            auto m = r.Digits(2);
            if (!m) return std::nullopt;
            om = *m;
        }
        if (*oh > 14 || om > 59) return std::nullopt;
        offsetMinutes = (west ? -1 : 1) * (*oh * 60 + om);
    }
    r.SkipBlanks();
    if (!r.AtEnd()) return std::nullopt;
    auto local = TryCreate(*year, *month, *day, hour, minute, second, fraction, DateTimeKind::Unspecified);
    if (!local) return std::nullopt;
    if (!offsetMinutes) return local;
    // East is positive, so the offset is subtracted: 12:00 at +05:30 is 330 minutes ahead and
    // becomes 06:30 UTC.
    const int64_t utc = local->ticks_ - *offsetMinutes * TimeSpan::TicksPerMinute;
    // Near either end of the calendar the shift can leave the range; the check returns nullopt
    // where the constructor would throw.
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc);
}

std::string DateTime::ToHttpDate() const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char buf[40];
    // The ticks are written as they stand and labelled GMT, so the date should already be in UTC.
    // The names can go to "%s" because the table views string literals, which end in a zero byte.
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                  kDayNames[static_cast<int>(DayOfWeek())].data(), c.day, kMonthNames[c.month - 1].data(),
                  c.year, Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    Reader r{text};
    r.SkipBlanks();
    const size_t start = r.pos;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    auto readTime = [&]() {
        auto h = r.Digits(2);
        if (!h || !r.Accept(':')) return false;
        auto m = r.Digits(2);
        if (!m || !r.Accept(':')) return false;
        auto s = r.Digits(2);
        if (!s) return false;
        hour = *h;
        minute = *m;
        // A leap second (60) is read as the last second of the minute.
        second = *s == 60 ? 59 : *s;
        return true;
    };
    auto readMonth = [&]() {
        auto m = r.Name(kMonthNames);
        if (!m) return false;
        month = *m + 1;
        return true;
    };

    // The long names are tried first because the short ones are their beginnings: "Sun" would
    // match "Sunday" and leave "day" behind. The weekday only picks the format; it is not compared
    // with the date.
    if (r.Name(kLongDayNames)) {
        // RFC 850: "Sunday, 06-Nov-94 08:49:37 GMT"
        if (!r.Literal(", ")) return std::nullopt;
        auto d = r.Digits(2);
        if (!d || !r.Accept('-') || !readMonth() || !r.Accept('-')) return std::nullopt;
        auto y = r.Digits(2);
        if (!y || !r.Accept(' ') || !readTime() || !r.Literal(" GMT")) return std::nullopt;
        day = *d;
        // Two-digit years below 70 belong to the 2000s: 94 is 1994, 70 is 1970 and 69 is 2069.
        year = *y < 70 ? 2000 + *y : 1900 + *y;
    } else {
        r.pos = start;
        if (!r.Name(kDayNames)) return std::nullopt;
        if (r.Literal(", ")) {
            // IMF-fixdate: "Sun, 06 Nov 1994 08:49:37 GMT"
            auto d = r.Digits(2);
            if (!d || !r.Accept(' ') || !readMonth() || !r.Accept(' ')) return std::nullopt;
            auto y = r.Digits(4);
            if (!y || !r.Accept(' ') || !readTime() || !r.Literal(" GMT")) return std::nullopt;
            day = *d;
            year = *y;
        } else if (r.Accept(' ')) {
            // asctime: "Sun Nov  6 08:49:37 1994"
            if (!readMonth() || !r.Accept(' ')) return std::nullopt;
            r.Accept(' ');  // a one-digit day is padded with a blank
            // One or two digits, because the padding blank has already been taken: both " 6" and
            // "16" arrive here as plain numbers.
            auto d = r.Number(1, 2);
            if (!d || !r.Accept(' ') || !readTime() || !r.Accept(' ')) return std::nullopt;
            auto y = r.Digits(4);
            if (!y) return std::nullopt;
            day = static_cast<int>(*d);
            year = *y;
        } else {
            return std::nullopt;
        }
    }
    r.SkipBlanks();
    if (!r.AtEnd()) return std::nullopt;
    // All three forms give UTC, including asctime, which names no zone. Impossible dates such as
    // 31 February parse this far and are refused here.
    return TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

std::ostream& operator<<(std::ostream& out, const DateTime& date) {
    return out << date.ToIsoString();
}

}  // namespace dunmere::platform
