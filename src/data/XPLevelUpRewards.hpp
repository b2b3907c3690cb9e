// XPLevelUpRewards is the designers' table of what each new player level pays: a map from the stored,
// 0-based level just reached to its set of rewards (key 1 is what reaching the level shown as 2 pays),
// kept in the order the designers entered it. Levels without an entry pay the last entry's set.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "economy/BaseReward.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::data {

struct XPLevelUpReward {
    economy::RewardList rewards;

    // Gives each reward, in order.
    void GiveReward() const;
    // Each reward i flies from rewardViews[i] as an interface animation; rewards without a widget are
    // not animated.
    void PlayAnimaion(const std::vector<const engine::Transform*>& rewardViews) const;
};

struct XPLevelUpRewards {
    static constexpr const char* FILE_NAME = "economy/level-rewards.json";

    platform::OrderedMap<int, XPLevelUpReward> levelUpRewards;

    // The entry of that level, else the last entry; an empty set for an empty table.
    const XPLevelUpReward& GetUnlockReward(int level) const;

    // Reads {"levelUpRewards": {"1": {"rewards": [...]}, ...}}. Content errors (a key that is not a
    // level, a reward that does not read, an empty table) are logged and listed in `errors`; the entries
    // and rewards that read are kept.
    static XPLevelUpRewards Parse(const std::string& text, std::vector<std::string>* errors = nullptr);
    static XPLevelUpRewards Load(const std::filesystem::path& file, std::vector<std::string>* errors = nullptr);
};

}  // namespace dunmere::data
