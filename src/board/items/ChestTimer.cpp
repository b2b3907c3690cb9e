/*
 * Prices the skip of a chest's opening timer, reads the timer's settings from content, and saves
 * and loads its state as JSON. The two readers are lenient, so whatever the caller's struct held
 * before reading acts as the default.
 */
#include "board/items/ChestTimer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "board/BaseItemPlayerData.hpp"
#include "data/ContentReader.hpp"

namespace dunmere::board::items {

using Json = nlohmann::ordered_json;
using platform::DateTime;

int ChestTimerData::GetChestOpenCost(int64_t seconds) const {
    const int64_t minutes = seconds / 60;
    // Single precision on purpose: 0.4 a minute over ten minutes is 4, as designers priced it.
    const float price = std::ceil(openCost * static_cast<float>(minutes));
    // The negated test also catches NaN, which a plain price < 1 would let through to the cast.
    if (!(price >= 1)) return 1;
    // Tested before the cast, because converting a float beyond int's range is undefined.
    return price >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(price);
}

void ChestTimerData::ReadTimer(const data::ContentValue& j) {
    j.ReadMember("isTimerEnable", isTimerEnable);
    j.ReadBounded("openCoolDownTime", openCoolDownTime, 0, std::numeric_limits<int32_t>::max());
    j.ReadMember("openCurrency", openCurrency);
    j.ReadMember("openCost", openCost);
    j.ReadMember("isAdAvailable", isAdAvailable);
    j.ReadBounded("adShowSeconds", adShowSeconds, 0, std::numeric_limits<int32_t>::max());
}

namespace {
void ReadDate(const Json& j, const char* name, DateTime& field) {
    auto it = j.find(name);
    // get_ref throws on a value that is not a string, so the type is tested first.
    if (it == j.end() || !it->is_string()) return;
    if (auto date = DateTime::ParseIso(it->get_ref<const std::string&>())) field = *date;
}
}  // namespace

void ChestTimerRecord::WriteTimer(Json& j) const {
    j["canItemSpawn"] = canItemSpawn;
    j["isTimerRunning"] = isTimerRunning;
    j["cooldownStartTime"] = cooldownStartTime.ToIsoString();
    j["cooldownEndTime"] = cooldownEndTime.ToIsoString();
}

void ChestTimerRecord::ReadTimer(const Json& j) {
    ReadRecordMember(j, "canItemSpawn", canItemSpawn);
    ReadRecordMember(j, "isTimerRunning", isTimerRunning);
    ReadDate(j, "cooldownStartTime", cooldownStartTime);
    ReadDate(j, "cooldownEndTime", cooldownEndTime);
}

}  // namespace dunmere::board::items
