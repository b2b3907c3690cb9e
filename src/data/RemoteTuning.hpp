// RemoteTuning holds the tuning records that remote configuration fills at start-up for features that read
// them later (live events, daily tasks, the energy ladder, timed offers, bubbles, the update gate and the
// purchase report switch). Each record is one shared asset, made on first use from the designers' values in
// content when it has them (a static LoadContent), else from its fresh defaults, and filled by its remote
// document; the feature that owns it reads RemoteAsset<T>().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/PrefsRewardData.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::data {

// The purchase report's switch and endpoint.
struct AdjustEventConfigData {
    bool iss2sOn = false;
    std::string s2sURL;
};
DUNMERE_RECORD(AdjustEventConfigData, iss2sOn, s2sURL)

// The update gate's versions and the coming-soon screen's texts.
struct GameUpdateConfigData {
    std::string message;
    std::string updateTime;
    std::vector<int> activeVersion;
    std::vector<int> nudgeVersion;
};
DUNMERE_RECORD(GameUpdateConfigData, message, updateTime, activeVersion, nudgeVersion)

struct BubbleLimitData {
    int startLevel = 0;
    int endLevel = 0;
    int energy = 0;
    int maxBubbleOnGrid = 0;
    int bubbleInSession = 0;
    int bubbleInInterval = 0;
};
DUNMERE_RECORD(BubbleLimitData, startLevel, endLevel, energy, maxBubbleOnGrid, bubbleInSession, bubbleInInterval)

struct BubbleSpawnConfigData {
    int unlockAtLevel = 0;
    int bubbleBurstTime = 0;
    int limitResetInterval = 0;  // minutes
    std::vector<BubbleLimitData> bubbleLimitDatas;
};
DUNMERE_RECORD(BubbleSpawnConfigData, unlockAtLevel, bubbleBurstTime, limitResetInterval, bubbleLimitDatas)

// A live event's schedule: cycles of `duration` minutes with `eventInterval` minutes between them. Its
// designers' values, which a remote document that gives no usable period falls back on, are in content.
struct BalloonRiseConfigData {
    static constexpr const char* CONTENT_FILE = "liveops/balloon-rise.json";

    bool isEnable = false;
    int unlockLevel = 0;
    std::string referenceDate;
    int duration = 0;
    int eventInterval = 0;

    // The content's values; without the file the event stays off, on a period of its own.
    static BalloonRiseConfigData LoadContent();
};
DUNMERE_RECORD(BalloonRiseConfigData, isEnable, unlockLevel, referenceDate, duration, eventInterval)

struct RewardRoadConfigData {
    static constexpr const char* CONTENT_FILE = "liveops/reward-road.json";

    bool isEnable = false;
    int unlockLevel = 0;
    int themeId = 0;
    std::string referenceDate;
    int duration = 0;
    int eventInterval = 0;

    static RewardRoadConfigData LoadContent();
};
DUNMERE_RECORD(RewardRoadConfigData, isEnable, unlockLevel, themeId, referenceDate, duration, eventInterval)

struct TreasureHuntConfigData {
    bool isEnable = false;
    int unlockAt = 0;
    std::vector<platform::DayOfWeek> dayOfWeeks;
};
DUNMERE_RECORD(TreasureHuntConfigData, isEnable, unlockAt, dayOfWeeks)

struct GemEnergyData {
    int energyCount = 0;
    int gemCount = 0;
};
DUNMERE_RECORD(GemEnergyData, energyCount, gemCount)

struct EnergyIAPOfferData {
    int offerId = 0;
    int maxPurchases = 0;
    std::vector<platform::DayOfWeek> dayOfWeeks;
};
DUNMERE_RECORD(EnergyIAPOfferData, offerId, maxPurchases, dayOfWeeks)

struct EnergyPurchaseData {
    int freeEnergyByAd = 0;
    int energyChestCost = 0;
    std::vector<GemEnergyData> gemEnergyDatas;
    std::vector<EnergyIAPOfferData> energyIAPOfferDatas;
};
DUNMERE_RECORD(EnergyPurchaseData, freeEnergyByAd, energyChestCost, gemEnergyDatas, energyIAPOfferDatas)

struct IAPOfferData {
    int offerId = 0;
    int unlockLevel = 0;
    int maxPurchases = 0;
    int durations = 0;  // hours
    std::vector<platform::DayOfWeek> dayOfWeeks;
};
DUNMERE_RECORD(IAPOfferData, offerId, unlockLevel, maxPurchases, durations, dayOfWeeks)

struct IAPOffersConfigData {
    std::vector<IAPOfferData> iAPOfferDatas;
};
DUNMERE_RECORD(IAPOffersConfigData, iAPOfferDatas)

// The daily tasks as the remote document gives them; rewards stay in their stored form until the daily
// tasks turn them into rewards.
struct DailyTaskRemoteData {
    int taskId = 0;
    int targetValue = 0;
    std::string taskName;
    int weeklyPoints = 0;
    economy::PrefsRewardData reward;
};
DUNMERE_RECORD(DailyTaskRemoteData, taskId, targetValue, taskName, weeklyPoints, reward)

struct DailyTaskRemoteSet {
    bool isAnnouncement = false;
    int totalTimeToCompleteTaskInHour = 0;
    std::vector<DailyTaskRemoteData> taskDatas;
    economy::PrefsRewardData poolReward;
};
DUNMERE_RECORD(DailyTaskRemoteSet, isAnnouncement, totalTimeToCompleteTaskInHour, taskDatas, poolReward)

struct DailyTaskConfigData {
    bool isEnable = false;
    int unlockAt = 0;
    std::vector<DailyTaskRemoteSet> dailyTaskDatas;
};
DUNMERE_RECORD(DailyTaskConfigData, isEnable, unlockAt, dailyTaskDatas)

// The one shared asset of a kind.
template <typename T> std::shared_ptr<T>& RemoteAssetSlot() {
    static std::shared_ptr<T> asset;
    return asset;
}
template <typename T> T& RemoteAsset() {
    auto& slot = RemoteAssetSlot<T>();
    if (!slot) {
        if constexpr (requires { T::LoadContent(); })
            slot = std::make_shared<T>(T::LoadContent());
        else
            slot = std::make_shared<T>();
    }
    return *slot;
}
// Puts every asset back to its fresh defaults (a new launch in tests).
void ResetRemoteAssets();

}  // namespace dunmere::data
