/*
 * Turns a live event's configured text and minute counts into dates, refusing input that cannot be
 * scheduled. Cycle is the entry point: it has ParseReferenceDate read the reference date, checks
 * the two periods and hands the cycle arithmetic to Extension::EventDatesAt. Neither function
 * keeps state, and bad input comes back as an empty optional, so a caller must test the result
 * before using the dates.
 */
#include "liveops/LiveEventSchedule.hpp"

#include <spdlog/spdlog.h>

#include "frame/util/Extension.hpp"

namespace dunmere::liveops {

std::optional<platform::DateTime> LiveEventSchedule::ParseReferenceDate(std::string_view text) {
    // dd-MM-yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // Reads a fixed run of digits, so "07" becomes 0 and then 7. A sign, a space or a letter fails
    // the read.
    auto number = [&](size_t at, size_t digits, int& out) {
        out = 0;
        for (size_t i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!number(0, 2, day) || !number(3, 2, month) || !number(6, 4, year) || !number(11, 2, hour) ||
        !number(14, 2, minute) || !number(17, 2, second))
        return std::nullopt;
    // The order matters: year and month are checked before DaysInMonth is asked about them. 31-04
    // is refused because April has 30 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > platform::DateTime::DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return platform::DateTime(year, month, day, hour, minute, second);
}

std::optional<std::pair<platform::DateTime, platform::DateTime>> LiveEventSchedule::Cycle(std::string_view eventName,
                                                                                         std::string_view referenceDate,
                                                                                         int durationMinutes,
                                                                                         int intervalMinutes,
                                                                                         platform::DateTime now) {
    const auto reference = ParseReferenceDate(referenceDate);
    if (!reference) {
        spdlog::error("{}: the reference date '{}' is not dd-MM-yyyy HH:mm:ss; the event stays off", eventName, referenceDate);
        return std::nullopt;
    }
    // A pause of 0 is refused as well as a negative one, so cycles cannot be configured to run
    // back to back.
    if (durationMinutes <= 0 || intervalMinutes <= 0) {
        spdlog::error("{}: a cycle of {} minutes with {} minutes between cycles cannot be scheduled; the event stays off",
                      eventName, durationMinutes, intervalMinutes);
        return std::nullopt;
    }
    return frame::Extension::EventDatesAt(now, *reference, platform::TimeSpan::FromMinutes(durationMinutes),
                                          platform::TimeSpan::FromMinutes(intervalMinutes));
}

}  // namespace dunmere::liveops
