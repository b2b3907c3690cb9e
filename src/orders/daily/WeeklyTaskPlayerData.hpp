// WeeklyTaskPlayerData is the saved state of the weekly reward track, kept as JSON under its own storage
// key: the week's milestone set, how many milestones are reached, the week's points and when the week ends.
#pragma once

#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

struct WeeklyTaskPlayerData {
    int setIndex = 0;
    int levelIndex = 0;  // the next milestone to reach: the number reached this week
    int progress = 0;
    platform::DateTime endTime;  // a local midnight, kept as a UTC instant
};
DUNMERE_RECORD(WeeklyTaskPlayerData, setIndex, levelIndex, progress, endTime)

}  // namespace dunmere::orders
