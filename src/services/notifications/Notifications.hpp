// The notification generators that LocalNotificationManager asks, in order, to schedule afresh each time
// the game goes to the background, and the designers' texts they schedule.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::board {
class BaseItem;
}

namespace dunmere::services::notifications {

struct BaseNotificationDataSO {
    std::string title;
    std::string text;
};
DUNMERE_RECORD(BaseNotificationDataSO, title, text)

struct DailyNudgeNotificationSO : BaseNotificationDataSO {
    int timeOfNotification = 0;  // hour of the day, 0 to 23
};
DUNMERE_RECORD(DailyNudgeNotificationSO, title, text, timeOfNotification)

struct FixHourNotificationSO : BaseNotificationDataSO {
    int delayHourOfNotification = 0;
};
DUNMERE_RECORD(FixHourNotificationSO, title, text, delayHourOfNotification)

class BaseNotification {
public:
    virtual ~BaseNotification() = default;
    virtual void GenerateNotification() = 0;
};

// One notification a day at each asset's hour.
class DailyNudgeNotification : public BaseNotification {
public:
    std::vector<DailyNudgeNotificationSO> notificationDatas;
    void GenerateNotification() override;
    // Seconds from now to the hour today, or tomorrow once it has passed.
    static int SecondsUntilHour(platform::DateTime now, int hour);
};

// One notification each asset's hours after leaving.
class FixHourNotification : public BaseNotification {
public:
    std::vector<FixHourNotificationSO> notificationDatas;
    void GenerateNotification() override;
};

// When energy will be full again.
class EnergyRefillNotification : public BaseNotification {
public:
    BaseNotificationDataSO notificationData;
    void GenerateNotification() override;
};

// A registered source's cool-down end, by the source's item id and cell (never the board object, which
// does not outlive the board scene), with a summary when several end.
class SourceCoolDownNotification : public BaseNotification {
public:
    static constexpr const char* PREFS_KEY = "SourceNotificationData";

    struct SourceNotificationData {
        platform::DateTime notificationTime;
        board::ItemId itemId;
        board::CellId cellId;
        std::string itemName;
    };

    BaseNotificationDataSO notificationData;
    std::vector<SourceNotificationData> sourceNotificationDatas;

    void GenerateNotification() override;
    // Appends the source once (by item id and cell) and stores the list.
    void AddNotificationData(platform::DateTime time, const board::BaseItem& item);
    void RemoveNotificationData(const board::BaseItem& item);
    void ClearNotificationData();

private:
    void Save() const;
};
DUNMERE_RECORD(SourceCoolDownNotification::SourceNotificationData, notificationTime, itemId, cellId, itemName)

}  // namespace dunmere::services::notifications
