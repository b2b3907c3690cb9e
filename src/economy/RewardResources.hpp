// RewardResources holds the shared reward operations: converting rewards to and from their stored form,
// summing equal rewards, and the level-up reward table (read once from content/economy/level-rewards.json).
#pragma once

#include <memory>
#include <vector>

#include "data/XPLevelUpRewards.hpp"
#include "economy/PrefsRewardData.hpp"
#include "economy/RewardKinds.hpp"

namespace dunmere::economy {

class RewardResources {
public:
    static PrefsRewardData ConvertBaseRewardToPrefsRewardData(const BaseReward& reward);
    // Type 1 a currency, 2 an item, 4 a currency chest, any other a material reward.
    static RewardPtr ConvertPrefsRewardToBaseReward(const PrefsRewardData& stored);
    static std::shared_ptr<ItemRewardData> ConvertToItemReward(const PrefsRewardData& stored);
    static std::shared_ptr<CurrencyRewardData> ConvertToCurrencyReward(const PrefsRewardData& stored);
    static std::vector<PrefsRewardData> ConvertBaseRewardsToPrefsRewardDatas(const RewardList& rewards);
    // Element by element, each by its reward type.
    static RewardList ConvertPrefsRewardDatasToBaseRewards(const std::vector<PrefsRewardData>& stored);
    // A new list with equal rewards summed: currencies by id, then items by ItemId, then chests by ChestId,
    // then materials by id, each group in the order its keys were first seen. The input is not changed.
    static RewardList MergeSameRewardDatas(const RewardList& rewards);

    // The set of rewards for reaching a stored (0-based) level.
    static const data::XPLevelUpReward& GetLevelUpRewards(int level);
    // The table, read from content on first use.
    static data::XPLevelUpRewards& LevelUpRewards();
    // Replaces the table (scene data, tests).
    static void SetLevelUpRewards(data::XPLevelUpRewards table);

private:
    static std::unique_ptr<data::XPLevelUpRewards>& Table();
};

}  // namespace dunmere::economy
