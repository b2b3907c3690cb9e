// Rewards in the designers' data: each reward is an object naming its kind under "type"
// ("CurrencyRewardData", "ItemRewardData", "MaterialRewardData", "CurrencyChestRewardData") beside its
// fields, e.g. {"type": "ItemRewardData", "itemID": {"categoryId": 23, "tier": 1}, "quantity": 2}.
#pragma once

#include <string>

#include "platform/Json.hpp"

#include "economy/BaseReward.hpp"

namespace dunmere::data {

// None, with the reason in `error`, for an object that is not a reward of a known kind, and for a chest
// reward naming a chest the game's chest catalogue does not hold (its gift would be lost).
economy::RewardPtr ReadReward(const nlohmann::ordered_json& j, std::string* error = nullptr);
// The rewards of an array in order; entries that are not rewards are left out and each is named in
// `errors` (with its index).
economy::RewardList ReadRewards(const nlohmann::ordered_json& array, std::vector<std::string>* errors = nullptr);

}  // namespace dunmere::data
