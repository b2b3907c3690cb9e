// What the town asks of other parts of the game: pictures, the material inventory, the hero collection,
// analytics, the tutorial, the top bar, the home screen and the end-of-content screens. Each is one
// function here, so a part that is not in the game yet is reached in one place.
#pragma once

#include <string>

#include "economy/BaseReward.hpp"

namespace dunmere::town::services {

std::string CurrencySprite(int currencyId);
std::string MaterialSprite(int materialId);
std::string BuildingHeroSprite(int heroId);

// Lowers the held amount (never below 0; an absent material gets an entry of 0) and saves.
void UseMaterial(int materialId, int quantity);
bool HasMaterialEntry(int materialId);
bool IsHeroUnlocked(int heroId);

// A short message over the screen's centre ("You don't have enough coins!").
void ShowShortage(const std::string& message);

// --- Analytics -----------------------------------------------------------------------------------------
void ResourceSink(int currencyId, int amount);
void ResourceSource(const economy::RewardList& rewards);
void TaskStart(int taskId);
void TaskComplete(int taskId);

// --- Tutorial, top bar, home screen ---------------------------------------------------------------------
bool IsTutorialRunning();
// The town's first task tutorial: whether it is done, and starting it.
bool IsTaskTutorialComplete();
void StartTaskTutorial();
void StopNudge();
void CheckLevelUp();
void HideSideIcons();
void ShowSideIcons();
void ShowComingSoon();
void ShowRateUs();

}  // namespace dunmere::town::services
