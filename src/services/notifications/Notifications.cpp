/*
 * Turns designers' texts and game state into delays in seconds and hands them to the
 * LocalNotificationManager. Each generator works out its delay from its own source: an hour of the
 * day, a fixed number of hours, the missing energy or a list of cool-down ends. The cool-down list
 * is the only state kept here; adding, removing and clearing write it to the key-value store, and
 * generating reads it back first. Without a manager the generators do nothing.
 */
#include "services/notifications/Notifications.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "data/BaseItemDataSO.hpp"
#include "economy/currency/CurrencyTimeBase.hpp"
#include "frame/DataManager.hpp"
#include "frame/TimeManager.hpp"
#include "platform/Platform.hpp"
#include "services/LocalNotificationManager.hpp"

namespace dunmere::services::notifications {

namespace {
constexpr int SECONDS_PER_DAY = 86400;

LocalNotificationManager* Manager() { return LocalNotificationManager::Instance(); }

int WholeSecondsUntil(platform::DateTime time) {
    return static_cast<int>((time - frame::TimeManager::Now()).TotalSeconds());
}
}  // namespace

// At 20:30 with hour 9 the difference is 32400 - 73800 = -41400, and a day added gives 45000
// seconds, or 12.5 hours. Exactly on the hour the delay is 0, not a whole day.
int DailyNudgeNotification::SecondsUntilHour(platform::DateTime now, int hour) {
    const int sinceMidnight = static_cast<int>(now.TimeOfDay().TotalSeconds());
    int delay = hour * 3600 - sinceMidnight;
    if (delay < 0) delay += SECONDS_PER_DAY;
    return delay;
}

void DailyNudgeNotification::GenerateNotification() {
    auto* manager = Manager();
    if (!manager) return;
    for (const auto& data : notificationDatas)
        manager->SendNotification(data, SecondsUntilHour(frame::TimeManager::Now(), data.timeOfNotification));
}

void FixHourNotification::GenerateNotification() {
    auto* manager = Manager();
    if (!manager) return;
    for (const auto& data : notificationDatas) manager->SendNotification(data, data.delayHourOfNotification * 3600);
}

void EnergyRefillNotification::GenerateNotification() {
    auto* manager = Manager();
    auto* energy = frame::DataManager::Energy();
    if (!manager || !energy) return;
    // Time per unit times the units missing: at 120 seconds a unit, 70 of 100 gives 3600. Full or
    // overfilled energy gives 0 or less and schedules nothing.
    const int delay = energy->UnitTimeUpdate() * (energy->DefaultValue() - energy->Value());
    if (delay > 0) manager->SendNotification(notificationData, delay);
}

void SourceCoolDownNotification::GenerateNotification() {
    auto* manager = Manager();
    if (!manager) return;
    // The stored list replaces the one in memory, so sources registered in an earlier run are
    // scheduled too.
    const std::string stored = platform::Platform::KeyValues().GetString(PREFS_KEY);
    if (!stored.empty()) {
        std::string error;
        if (auto list = platform::FromJsonText<std::vector<SourceNotificationData>>(stored, &error))
            sourceNotificationDatas = std::move(*list);
        else
            spdlog::warn("notifications: the stored source list does not read ({}); the list in memory is kept", error);
    }
    for (const auto& entry : sourceNotificationDatas)
        manager->SendNotification(notificationData, "Your " + entry.itemName + " is ready to use! ",
                                  WholeSecondsUntil(entry.notificationTime));
    // A single source is covered by its own message. From two on, one more message with the
    // asset's own text goes out at the latest end: for ends in 600, 900 and 1800 seconds, at 1800.
    if (sourceNotificationDatas.size() < 2) return;
    const auto latest = std::max_element(sourceNotificationDatas.begin(), sourceNotificationDatas.end(),
                                         [](const auto& a, const auto& b) { return a.notificationTime < b.notificationTime; });
    manager->SendNotification(notificationData, WholeSecondsUntil(latest->notificationTime));
}

void SourceCoolDownNotification::AddNotificationData(platform::DateTime time, const board::BaseItem& item) {
    // An item without a cell is listed under the default CellId. Adding and removing build the
    // same pair of item id and cell, so an item that has moved in between does not match its
    // entry.
    const board::CellId cell = item.MyCell() ? item.MyCell()->cellId : board::CellId{};
    const bool listed = std::any_of(sourceNotificationDatas.begin(), sourceNotificationDatas.end(), [&](const auto& e) {
        return e.itemId == item.itemId() && e.cellId == cell;
    });
    // A source already listed keeps its first time; a different time takes effect only after the
    // entry is removed.
    if (listed) return;
    const auto* data = item.baseItemDataSO();
    sourceNotificationDatas.push_back({time, item.itemId(), cell, data ? data->itemName : std::string()});
    Save();
}

void SourceCoolDownNotification::RemoveNotificationData(const board::BaseItem& item) {
    const board::CellId cell = item.MyCell() ? item.MyCell()->cellId : board::CellId{};
    const auto it = std::find_if(sourceNotificationDatas.begin(), sourceNotificationDatas.end(), [&](const auto& e) {
        return e.itemId == item.itemId() && e.cellId == cell;
    });
    // Erasing one match is enough, since AddNotificationData() does not list the same pair twice.
    if (it != sourceNotificationDatas.end()) sourceNotificationDatas.erase(it);
    Save();
}

void SourceCoolDownNotification::ClearNotificationData() {
    sourceNotificationDatas.clear();
    platform::Platform::KeyValues().SetString(PREFS_KEY, "");
}

// Writes the whole list, not a single change. GenerateNotification() prefers the stored list to
// the one in memory, so a change that is not saved would be lost there.
void SourceCoolDownNotification::Save() const {
    platform::Platform::KeyValues().SetString(PREFS_KEY, platform::ToJsonText(sourceNotificationDatas));
}

}  // namespace dunmere::services::notifications
