// LiveEventSchedule reads a recurring live event's schedule: a reference date written "dd-MM-yyyy
// HH:mm:ss", cycles of `duration` minutes and pauses of `eventInterval` minutes between them.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/DateTime.hpp"

namespace dunmere::liveops {

struct LiveEventSchedule {
    // The date of an exact "dd-MM-yyyy HH:mm:ss" text; none for anything else.
    static std::optional<platform::DateTime> ParseReferenceDate(std::string_view text);
    // The start and end of the cycle running at `now`, or else of the next one; none, with a log line naming
    // the event, when the reference date does not read or a period is not above 0.
    static std::optional<std::pair<platform::DateTime, platform::DateTime>> Cycle(std::string_view eventName,
                                                                                 std::string_view referenceDate,
                                                                                 int durationMinutes, int intervalMinutes,
                                                                                 platform::DateTime now);
};

}  // namespace dunmere::liveops
