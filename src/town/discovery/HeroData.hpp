// The heroes' saved records and their designers' table: HeroData is one hero as the player has met it,
// HeroPlayerData the saved list, DiscoveryHeroData one entry of the hero table (looks, reward wait, skip
// prices and the timed reward).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/BaseReward.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::town::discovery {

// Saved as its number. Only Locked and Unlocked are stored; a hero without a record shows as a mystery.
enum class HeroState { None = 0, Mystery = 1, Locked = 2, Unlocked = 3 };

struct HeroData {
    bool isHeroDiscover = false;      // unlocked by serving its order
    bool isAbleToCaimReward = false;  // the reward is ready to claim
    int32_t characterId = 0;
    HeroState heroState = HeroState::None;
    platform::DateTime rewardGiveTime;  // when the next reward becomes claimable
    bool operator==(const HeroData&) const = default;
};
DUNMERE_RECORD(HeroData, isHeroDiscover, isAbleToCaimReward, characterId, heroState, rewardGiveTime)

struct HeroPlayerData {
    std::vector<HeroData> heroData;  // in the order the heroes were first seen
    bool operator==(const HeroPlayerData&) const = default;
};
DUNMERE_RECORD(HeroPlayerData, heroData)

struct DiscoveryHeroData {
    int32_t characterId = 0;
    std::string fullHeroSprite;    // the large portrait of the unlock popup
    std::string lockHeroSprite;    // the silhouette of the mystery and locked cards
    std::string unlockHeroSprite;  // the portrait of the unlocked card and the town icons
    int rewardInMinute = 60;
    float adButtonAvailableBeforeMinutes = 0;  // the skip offers appear when less than this remains
    float rechargeCostPerMinute = 1;           // gems per remaining minute
    bool isAdAvailable = false;
    economy::RewardPtr baseReward;
    int32_t chainCategoryId = 0;  // the hero's item chain shown in its card (0: none)

    // Gives the reward, then starts the next wait; the caller clears the ready flag and saves.
    void GiveReward() const;
    // The gem price of skipping the rest of the wait: 1 gem for a minute or less, else the remaining
    // minutes times the price per minute, rounded up.
    int GetRechargeCost(int seconds) const;
};

// Whole seconds of a span, the fraction dropped.
inline int64_t WholeSeconds(platform::TimeSpan span) { return static_cast<int64_t>(span.TotalSeconds()); }

}  // namespace dunmere::town::discovery
