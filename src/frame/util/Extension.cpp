/*
 * Helpers without state of their own: they format time spans and prices, rewrite text and JSON,
 * find the current window of a repeating event and place a panel inside the safe area. Prices pass
 * through ParseDecimal and RoundToCents, which work on decimal digits so that binary fractions
 * cannot tip a rounding. The event functions narrow down from minutes to seconds to TimeSpan, and
 * EventDatesAt does the arithmetic on whole ticks with the time passed in.
 */
#include "frame/util/Extension.hpp"

#include "engine/Routine.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "frame/TimeManager.hpp"

namespace dunmere::frame {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// At least two digits, the sign before them ("-05").
std::string D2(int64_t v) {
    // 5 becomes "05", while 123 keeps all three digits.
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

// A decimal number read exactly: digits (with optional thousands separators), an optional fraction, an
// optional sign and surrounding blanks. Answers the value times 10^scale as an integer, or none.
struct Decimal {
    bool negative = false;
    std::string digits;  // integer and fraction digits, without the point
    int scale = 0;       // number of fraction digits
};

// "1,234.50" gives the digits "123450" with scale 2. ".5" and "5." are accepted, but "1.234,50" is
// not, because a comma may not follow the point. Where the commas stand among the integer digits
// is not checked.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    size_t i = 0, n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    Decimal d;
    // One sign at most, directly before the number: "- 5" fails at the blank.
    if (i < n && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    bool anyDigit = false, inFraction = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            d.digits += c;
            anyDigit = true;
            if (inFraction) ++d.scale;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',' && !inFraction && anyDigit) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // Turns away an empty text, a lone sign and a lone point.
    if (!anyDigit) return std::nullopt;
    return d;
}

// Rounds to two fraction digits, ties to even, and answers the value as a float.
std::optional<float> RoundToCents(const Decimal& d) {
    // "2.675" splits into 267 and "5": an exact half on an odd count, so it rounds up to 2.68.
    // "2.665" stays at 2.66 because 266 is even, and "2.6651" lies beyond the half and gives 2.67.
    std::string digits = d.digits;
    int scale = d.scale;
    // Fills up to cents, so "5" becomes "500" and the split below always has two fraction digits
    // to keep.
    while (scale < 2) {
        digits += '0';
        ++scale;
    }
    // Keep digits up to cents; the rest decides the rounding.
    const size_t keep = digits.size() - size_t(scale - 2);
    std::string kept = digits.substr(0, keep);
    std::string rest = digits.substr(keep);
    // Seventeen digits fit into 64 bits, so stoull cannot overflow. Leading zeros count towards
    // the limit.
    if (kept.size() > 17) return std::nullopt;  // larger than any price
    uint64_t cents = kept.empty() ? 0 : std::stoull(kept);
    if (!rest.empty()) {
        const char first = rest[0];
        const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
        if (first > '5' || (first == '5' && (beyondHalf || cents % 2 == 1))) ++cents;
    }
    const double value = static_cast<double>(cents) / 100.0;
    return static_cast<float>(d.negative ? -value : value);
}

}  // namespace

// Starts at the largest unit that is above zero and drops the small ones: 1 day, 2 hours, 3
// minutes and 4 seconds read "1d 2h 3m", and 3 minutes and 4 seconds read "3m 4s". A zero span
// gives "0s".
std::string Extension::FormatString(TimeSpan span) {
    if (span.Days() > 0)
        return std::to_string(span.Days()) + "d " + std::to_string(span.Hours()) + "h " + std::to_string(span.Minutes()) + "m";
    if (span.Hours() > 0) return std::to_string(span.Hours()) + "h " + std::to_string(span.Minutes()) + "m";
    if (span.Minutes() > 0) return std::to_string(span.Minutes()) + "m " + std::to_string(span.Seconds()) + "s";
    return std::to_string(span.Seconds()) + "s";
}

std::string Extension::FormatTimerColon(TimeSpan span) {
    int64_t hours = span.Hours();
    // Days are folded into the hours, so 1 day, 2 hours, 3 minutes and 4 seconds read "26:03:04";
    // the hours may grow past two digits.
    if (span.Days() > 0) hours += int64_t(span.Days()) * 24;
    return D2(hours) + ":" + D2(span.Minutes()) + ":" + D2(span.Seconds());
}

std::string Extension::GetIapPriceText(std::string_view priceKey, std::string_view priceValue) {
    const std::string raw = std::string(priceKey) + " " + std::string(priceValue);
    auto decimal = ParseDecimal(priceValue);
    // A price that cannot be read or is too long is shown exactly as it was supplied.
    if (!decimal) return raw;
    auto value = RoundToCents(*decimal);
    if (!value) return raw;
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float:
    // "4.990" shows as 4.99, "4.50" as 4.5 and "3.00" as 3.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::fixed);
    if (ec != std::errc()) return raw;
    return std::string(priceKey) + " " + std::string(buffer, end);
}

// Blanks are the sole word breaks: " Daily  Task " becomes "daily_task", but "DailyTask" becomes
// "dailytask".
std::string Extension::ToSnakeCase(std::string_view input) {
    size_t b = 0, e = input.size();
    while (b < e && std::isspace(static_cast<unsigned char>(input[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(input[e - 1]))) --e;
    std::string out;
    bool inBlank = false;
    for (size_t i = b; i < e; ++i) {
        const auto c = static_cast<unsigned char>(input[i]);
        if (std::isspace(c)) {
            inBlank = true;
            continue;
        }
        // A run of blanks leaves one underscore, written when the next word begins. The trimming
        // above keeps one from appearing at either end.
        if (inBlank) out += '_';
        inBlank = false;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

std::string Extension::ToJsonWithoutExtraFields(const nlohmann::ordered_json& dataAsset) {
    // Erasing on a copy leaves the caller's data whole. Only the top level loses the two keys;
    // nested objects keep theirs, and the remaining keys stay in order.
    nlohmann::ordered_json copy = dataAsset;
    if (copy.is_object()) {
        copy.erase("name");
        copy.erase("hideFlags");
    }
    return copy.dump();
}

std::pair<DateTime, DateTime> Extension::CalculateEventDates(DateTime referenceDate, double durationMinutes,
                                                             double intervalMinutes) {
    return GetEventDatesInternal(referenceDate, durationMinutes * 60.0, intervalMinutes * 60.0);
}

std::pair<DateTime, DateTime> Extension::GetEventDatesInternal(DateTime referenceDate, double durationSeconds,
                                                               double intervalSeconds) {
    auto span = [](double seconds) {
        try {
            return TimeSpan::FromSeconds(seconds);
        } catch (const std::exception&) {
            // A length that TimeSpan cannot hold thus takes the same path as a negative one in
            // EventDatesAt.
            return TimeSpan::FromTicks(-1);  // unusable: rejected below
        }
    };
    return EventDatesAt(TimeManager::Now(), referenceDate, span(durationSeconds), span(intervalSeconds));
}

// With a reference of 10:00, a duration of 60 minutes and an interval of 30, the cycle is 90
// minutes. At 13:45, 225 minutes have passed, so two whole cycles give 13:00 to 14:00. At 14:10
// that window is over and the next one, 14:30 to 15:30, is returned.
std::pair<DateTime, DateTime> Extension::EventDatesAt(DateTime now, DateTime referenceDate, TimeSpan duration,
                                                      TimeSpan interval) {
    const int64_t cycle = duration.Ticks() + interval.Ticks();
    // A cycle of zero must not reach the division below.
    if (duration.Ticks() < 0 || interval.Ticks() < 0 || cycle <= 0) {
        spdlog::warn("CalculateEventDates: an event of {} with a pause of {} has no period; using one occurrence "
                     "from its reference date",
                     duration.ToString(), interval.ToString());
        const TimeSpan kept = duration.Ticks() > 0 ? duration : TimeSpan::Zero;
        return {referenceDate, referenceDate + kept};
    }
    try {
        const int64_t elapsed = (now - referenceDate).Ticks();
        // Before the reference date this rounds up instead of down: 100 minutes early gives -1
        // cycle, and the window starts 90 minutes before the reference, still ahead of now.
        const int64_t cycles = elapsed / cycle;  // truncated toward zero
        DateTime start = referenceDate + TimeSpan::FromTicks(cycles * cycle);
        DateTime end = start + duration;
        // At the exact end the window still counts as current.
        if (now > end) {
            start = start + TimeSpan::FromTicks(cycle);
            end = start + duration;
        }
        return {start, end};
    } catch (const std::exception& e) {
        spdlog::warn("CalculateEventDates: {} is out of the calendar: {}", referenceDate.ToIsoString(), e.what());
        // Date arithmetic that leaves the calendar's range ends here with a window of no length.
        return {referenceDate, referenceDate};
    }
}

engine::Vec2 Extension::GetGameViewSize() { return {engine::Screen::safeArea.width, engine::Screen::safeArea.height}; }

void Extension::SetPosition(engine::ui::RectTransform& rectTransform, engine::Vec2 targetPosition,
                            engine::ui::RectTransform& parentRectTransform, const engine::ui::Canvas& parentCanvas,
                            float padding) {
    engine::Vec2 local;
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRectTransform, targetPosition,
                                                                        parentCanvas.eventCamera(), local);
    const float scale = parentCanvas.scaleFactor() > 0 ? parentCanvas.scaleFactor() : 1.f;
    // Screen pixels are divided by the canvas scale, so the area is in the same units as the
    // panel's rectangle.
    const engine::Vec2 area = GetGameViewSize() / scale;
    const engine::Rect panel = rectTransform.rect();
    // A panel larger than the area makes lo exceed hi, which std::clamp does not allow; here a
    // value below lo gets lo and any other gets hi.
    const auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    // For an area 540 wide, a panel 200 wide and a padding of 10, x is held to -160 to 160. The
    // limits are symmetric about 0, so they fit a panel and a parent that both have their origin
    // in the middle.
    const float x = clamp(local.x, panel.width / 2 - area.x / 2 + padding, area.x / 2 - panel.width / 2 - padding);
    const float y = clamp(local.y, panel.height / 2 - area.y / 2 + padding, area.y / 2 - panel.height / 2 - padding);
    rectTransform.transform().localPosition = engine::Vec3(x, y, 0);
}

}  // namespace dunmere::frame
