// The saved record of one tutorial, kept in the player data under the tutorial's name.
#pragma once

#include "platform/JsonRecord.hpp"
#include "tutorial/TutorialType.hpp"

namespace dunmere::tutorial {
// The names the player data keys its tutorial map by.
DUNMERE_ENUM_NAMES(TutorialType, None, FirstOrderServe, CompleteTask1, CompleteTask2, SourceMerge, FreeEnergy100,
                   FreeEnergy50, UseStorage, SourceCooldown, FreeHeroReward, FreeDailyDeal, FreeBubblePop, RewardPass,
                   DogRescueUnlock, EnergyChest, Balloon1, Balloon2, CollectMaterial, OpenMaterialChest)
}  // namespace dunmere::tutorial

namespace dunmere::frame {

enum class TutorialState { None = 0, Running = 1, Complete = 2 };

struct TutorialPlayerData {
    tutorial::TutorialType type = tutorial::TutorialType::None;
    TutorialState state = TutorialState::None;
    int lastRunningStep = 0;
    int playedCount = 0;
    bool IsCompleted() const { return state == TutorialState::Complete; }
    bool operator==(const TutorialPlayerData&) const = default;
};
DUNMERE_RECORD(TutorialPlayerData, type, state, lastRunningStep, playedCount)

}  // namespace dunmere::frame
