// PruxaEngineAnalytics builds the publisher's scheme events: each monetisation touch point as one event
// with a flat parameter map in the publisher's words, closed by the player's balances. The publisher has
// no service of its own in the game; its events go out as JSON lines beside the other services' (the
// "publisher-events" file in analytics/), sent and forgotten.
#pragma once

#include <string>

#include "economy/BaseReward.hpp"
#include "engine/Component.hpp"
#include "platform/JsonRecord.hpp"
#include "services/FirebaseAnalytics.hpp"

namespace dunmere::services {

inline constexpr const char* PUBLISHER_EVENTS = "publisher-events";

class PruxaEngineAnalytics : public engine::Component {
public:
    // The level-up popup's rewards: a "collect" event; the level is not sent.
    void RecordLevelUpCollectEvent(const economy::RewardList& rewards, int level);
    // A daily task's reward: a "collect" event whose items end with the task's weekly points.
    void RecordDailyChallengeRewardCollectEvent(const economy::RewardPtr& reward, int weeklyPoints);
    // A weekly track milestone's reward: a "collect" event.
    void RecordWeeklyChallengeRewardCollectEvent(const economy::RewardPtr& reward);

    // {name: quantity} per reward in order (a later reward of the same name replaces the value).
    static platform::Json ConvertRewardsToJSON(const economy::RewardList& rewards);
    // "XP", "Energy", "Coins", "Gems" for currencies, the category of an item, the chest's analytics name.
    static std::string GetRewardName(const economy::BaseReward& reward);
    // "hc", "soft_A" and "soft_B": the gems, coins and energy the rewards hold, each only above 0.
    static void FillRewardCurrencyValues(const economy::RewardList& rewards, EventParameters& parameters);
    // The balances that close every event, and the same again as one "balance" object.
    static void AddDefaultEventParameters(EventParameters& parameters);
    static void SendAnalyticsEvent(const std::string& eventName, const EventParameters& parameters);

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::services
