/*
 * Pays the task through the base definition, then reports it if a publisher exists, even when the
 * reward is null.
 */
#include "orders/daily/DailyTaskData.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere::orders {

void DailyTaskData::GiveReward() const {
    GameTaskData::GiveReward();
    if (auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordDailyChallengeRewardCollectEvent(reward, weeklyPoints);
}

}  // namespace dunmere::orders
