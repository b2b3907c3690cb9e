// The event catalogue: the one way features report analytics. Each call formats its event and hands it to
// the wrappers that AnalyticsManager holds (a design event to game analytics, then the named event to app
// analytics); it sends and forgets. Without an AnalyticsManager the event is written to the log.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "tutorial/TutorialType.hpp"

namespace dunmere::services {

struct AdAnalytics {
    // The app analytics' standard impression event, sent on every device.
    static void Ad_Impression(const std::string& ad_source, const std::string& ad_unit_name,
                              const std::string& ad_format, double value);
    // Sent only when ecpmValue is above the threshold.
    static void FirebaseAdRevenuEvent(const std::string& key, double threshold, double ecpmValue);
    // Every revenue threshold event that one impression of that revenue (USD) passes.
    static void RevenueThresholdEvents(double revenue);
    static void RewardAdRequested();
    static void RewardAdLoadSuccess();
    static void RewardAdLoadFail();
    static void RewardAdDisplaySuccess();
    static void RewardAdDisplayFail();
    static void RewardAdRewardGrant();
    static void RewardAdDismissed();
    static void RewardAdClicked();
    static void RewardClaimed(const std::string& adPlacement);
};

struct EnergyAnalytics {
    static void EnergyBuyGems(int amount);
};

struct IAPAnalytics {
    static void IAPAttempt(const std::string& productId);
    static void IAPSuccess(const std::string& productId);
    static void IAPFail(const std::string& productId);
};

struct ItemAnalytics {
    static void BubbleSpawn(board::ItemId itemId);
    static void BubbleTimeout(board::ItemId itemId);
    static void BubbleBrustGem(board::ItemId itemId, int gems);
    static void BubbleBrustAd(board::ItemId itemId);
    static void SourceSpawn(board::ItemId itemId);
    static void SourceCooldownStart(board::ItemId itemId);
    static void SourceCooldownOver(board::ItemId itemId);
    static void SourceCooldownOverGems(board::ItemId itemId, int gemsAmount);
    static void SourceCooldownOverAd(board::ItemId itemId);
    static void CollectibleSpawn(board::ItemId itemId);
    static void CollectibleCollected(board::ItemId itemId);
    // The item event of that name ("Source_Spawn", "Bubble_Brust_Gem", ...): gems are added when above 0.
    static void ItemEvent(const std::string& eventName, board::ItemId itemId, int gems = 0);
};

// Game analytics only.
struct ResourceAnalytics {
    static void ResourceEvent_Source(int currencyId, float amount, const std::string& itemType, const std::string& itemId);
    static void ResourceEvent_Source(const economy::RewardList& rewards, const std::string& itemType,
                                     const std::string& itemId);
    static void ResourceEvent_Source(const economy::BaseReward& reward, const std::string& itemType,
                                     const std::string& itemId);
    static void ResourceEvent_Sink(int currencyId, float amount, const std::string& itemType, const std::string& itemId);
    static void ResourceEvent_Sink(const economy::BaseReward& reward, const std::string& itemType,
                                   const std::string& itemId);
    static bool CanLogResourceEvent(const economy::BaseReward& reward);
};

struct TreasureHuntAnalytics {
    static void TreasureHuntClaim(int setNo, int cardNo);
    static void TreasureHuntComplete(int setNo);
};

struct TutorialAnalytics {
    static void TutorialStart(tutorial::TutorialType type);
    static void TutorialComplete(tutorial::TutorialType type);
    static void TutorialForcefullyStop(tutorial::TutorialType type);
    // The type's name, or its number when the value has none.
    static std::string TypeName(tutorial::TutorialType type);
};

struct XpLevelAnalytics {
    static void XpLevelUp();
};

}  // namespace dunmere::services
