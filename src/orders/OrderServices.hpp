// The services of other parts of the game that the orders call: the saved game, the town's look-ahead,
// materials, heroes, tutorials, the board screen, feedback and analytics. Each is one function here, so
// that a service that is not in the game yet is reached in one place and the orders work without it.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "engine/Math.hpp"
#include "orders/OrderTypes.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::frame {
struct GameplayData;
}
namespace dunmere::engine {
class Transform;
}

namespace dunmere::orders::services {

// --- Saved game and balances ------------------------------------------------------------------------------
frame::GameplayData& Gameplay();
// Writes the whole player data (through the save gate); nothing without a DataManager.
void SavePlayerData();
int TotalEarnedXP();
// The server-anchored time of the game.
platform::DateTime Now();
int Coins();
// The player level as stored (0 before the first level-up).
int PlayerLevelValue();

// --- Town, materials, heroes, tutorials ------------------------------------------------------------------
// The coins that the next `count` town tasks cost (0 while the town has no tasks).
int NextFewTasksCoinsRequired(int count);
bool IsMaterialChest(int rewardId);
// A material stack opened: the board favours the materials its orders lead to.
void RefreshRemainUseOnStackUnlock(int stackId);
bool IsHeroCharacter(CharacterId customer);
void OnNewHeroDiscover(CharacterId customer);
void StartEnergyChestTutorial();

// --- Board screen -------------------------------------------------------------------------------------------
// 0.1 s later the board screen checks whether a town task can now be done.
void CheckForTaskPerform();
// The order strip re-lays every frame for a while so cards entering or leaving push their neighbours smoothly.
void LayoutAdjustAnimation(float animationTime, float waitTime);
void SetRewardStackState(bool interactable);
// Puts a live event's icon under the board screen's right-side panel, keeping its local placement.
void AddRightSideIcon(engine::Transform& icon);
bool HasEmptyCell();
void ShowItemInfo(board::ItemId itemId);
void ShowToast(const std::string& message, engine::Vec3 position, float duration);

// --- Feedback and analytics -----------------------------------------------------------------------------------
void PlayOrderCompleteSound();
void PlayOrderItemTapSound();
void PlayOrderServeFeedback();
void OnOrderRewardsCollected(const economy::RewardList& rewards);

}  // namespace dunmere::orders::services
