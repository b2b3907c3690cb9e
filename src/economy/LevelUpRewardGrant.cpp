#include "economy/LevelUpRewardGrant.hpp"

#include "economy/RewardResources.hpp"
#include "frame/PlayerPrefsHelper.hpp"

namespace dunmere::economy {

void LevelUpRewardGrant::Init(int storedLevel) {
    if (!frame::PlayerPrefsHelper::HasKey(KEY)) frame::PlayerPrefsHelper::SetInt(KEY, storedLevel);
}

int LevelUpRewardGrant::GrantedLevel() { return frame::PlayerPrefsHelper::GetInt(KEY, 0); }

void LevelUpRewardGrant::GrantDueLevels(int storedLevel) {
    int granted = GrantedLevel();
    while (granted < storedLevel) {
        ++granted;
        // Marked first, so a reward that raises the level again does not pay this level twice.
        frame::PlayerPrefsHelper::SetInt(KEY, granted);
        RewardResources::GetLevelUpRewards(granted).GiveReward();
    }
}

}  // namespace dunmere::economy
