// The opening timer that static, dynamic and hero chests share: what designers set for it, what the chest
// saves of it, and the price of skipping the time that is left.
#pragma once

#include <cstdint>

#include "platform/Json.hpp"

#include "board/BoardIds.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::board::items {

struct ChestTimerData {
    // The chest must be opened (the timer) before it gives anything; false: it gives from the start.
    bool isTimerEnable = false;
    // Seconds the opening takes.
    int32_t openCoolDownTime = 0;
    // The currency of the skip price, and its price per whole minute left.
    int32_t openCurrency = 0;
    float openCost = 0;
    // An advertisement may skip the timer, in its last adShowSeconds seconds.
    bool isAdAvailable = false;
    int32_t adShowSeconds = 0;

    // openCost per whole minute left (minutes truncated), rounded up; at least 1, also in the last minute
    // and for a time already past.
    int GetChestOpenCost(int64_t seconds) const;
    // Reads the members present; a negative time is named and read as 0.
    void ReadTimer(const data::ContentValue& j);
};

struct ChestTimerRecord {
    // Open: every tap gives an item.
    bool canItemSpawn = false;
    bool isTimerRunning = false;
    // Server-anchored; the earliest date until a timer has run.
    platform::DateTime cooldownStartTime;
    platform::DateTime cooldownEndTime;

    void WriteTimer(nlohmann::ordered_json& j) const;
    // A member that is missing or not of its type keeps its value.
    void ReadTimer(const nlohmann::ordered_json& j);
};

}  // namespace dunmere::board::items
