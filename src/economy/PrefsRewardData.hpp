// PrefsRewardData is the flat stored form of any reward, used in saved orders, treasure-hunt cards and
// the daily tasks' remote configuration: {rewardType, rewardId, tier, quantity}. rewardId is the currency,
// category, material or chest id; tier is 0 for currencies and materials.
#pragma once

#include "economy/BaseReward.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::economy {

struct PrefsRewardData {
    economy::RewardType rewardType = economy::RewardType::None;
    int rewardId = 0;
    int tier = 0;
    int quantity = 0;
    bool operator==(const PrefsRewardData&) const = default;
};
DUNMERE_RECORD(PrefsRewardData, rewardType, rewardId, tier, quantity)

}  // namespace dunmere::economy
