// TutorialType names the game's tutorials; the number is what the saved tutorial records hold.
#pragma once

namespace dunmere::tutorial {

enum class TutorialType {
    None = 0,
    FirstOrderServe = 1,
    CompleteTask1 = 2,
    CompleteTask2 = 3,
    SourceMerge = 4,
    FreeEnergy100 = 5,
    FreeEnergy50 = 6,
    UseStorage = 9,
    SourceCooldown = 10,
    FreeHeroReward = 11,
    FreeDailyDeal = 19,
    FreeBubblePop = 20,
    RewardPass = 21,
    DogRescueUnlock = 23,
    EnergyChest = 24,
    Balloon1 = 25,
    Balloon2 = 26,
    CollectMaterial = 27,
    OpenMaterialChest = 28,
};

}  // namespace dunmere::tutorial
