// The services of other parts of the game that the board's core calls: the saved game, currencies,
// feedback, analytics, orders and the board screen. Each is one function here, so that a service that
// is not in the game yet is reached in one place and the board works without it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Math.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::frame {
struct GameplayData;
}
namespace dunmere::economy {
class CurrencyRewardData;
}

namespace dunmere::board {
class BaseItem;
class Cell;
}

namespace dunmere::board::services {

// --- Saved game ---------------------------------------------------------------------------------
frame::GameplayData& Gameplay();
// Writes the whole player data (through the save gate); nothing without a DataManager.
void SavePlayerData();
// Appended after any existing entries; the caller saves.
void AddRewardsToRewardStack(const std::vector<ItemId>& itemIds);
void AddRewardToRewardStack(ItemId itemId);
// The player level as shown (1 before any level-up).
int DisplayedPlayerLevel();

// --- Currencies -----------------------------------------------------------------------------------
void AddCurrency(const economy::CurrencyRewardData& price);
// The currency answers through exactly one of the callbacks (without a DataManager: onFail).
void Subtract(const economy::CurrencyRewardData& price, std::function<void()> onSuccess, std::function<void()> onFail);
// The price's icons fly from the transform to their counter.
void PlayPriceAnimation(const economy::CurrencyRewardData& price, const engine::Transform* from);

// --- Feedback -------------------------------------------------------------------------------------
void PlayBoardFullSound();
void ShowToast(const std::string& message, int styleType, engine::Vec3 position, float duration);
void LightHaptic();
void HeavyHaptic();
void StartStorageTutorial();

// --- Board screen and neighbours ------------------------------------------------------------------
void StopMergeHintBlink();
void ShowItemInfo(BaseItem& item);
void UpdateRewardStackView();
// Selection: hides the frame and disarms the second tap; with true also clears the selection.
void ResetSelectionFrame(bool canShowDefaultInfo);
// An item leaving the board is no longer selected or armed.
void ForgetSelectedItem(BaseItem& item);
bool IsItemAvailableInOrder(ItemId itemId);
// The order marker's sprite for a state (OrderItemState as a number); empty for none.
std::string OrderStateSprite(int orderItemState);
template <typename State> std::string OrderStateSprite(State state) { return OrderStateSprite(static_cast<int>(state)); }
void OnItemLeavesBoardForOrders(BaseItem& item);
void OnItemBackOnBoardForOrders(BaseItem& item);
// The orders' current reward multiplier (1 before it is first chosen).
float OrderRewardMultiplier();

// --- Item animations and drop rules (until their managers are on the board) -------------------------
// The item glides to the target; without the animations it is put there at once.
void PlayItemLerpAnimation(BaseItem& item, engine::Transform& target);
void PlayMergeAnimation(BaseItem& item);
// Flies a newly made item from where it is into its cell.
void PlaySpawnFromSourceAnimation(BaseItem& item);
// Flies an item whose drop was refused back into its cell.
void PlayWrongDropAnimation(BaseItem& item);
void PlayWobbleAnimation(engine::Transform& target);
// The board's drop rules for an item released over a cell.
void CheckForRuleForBoard(Cell& cell, BaseItem& item);

// --- Analytics --------------------------------------------------------------------------------------
void OnSoldBoardItem(ItemId itemId);
void OnUndoSoldBoardItem(ItemId itemId);
void OnSellEvent(ItemId itemId, const economy::CurrencyRewardData& price, bool undone);
// The player leaves the board: "gameplay_end", triggered by an upgrade the town has ready or not.
void OnLeaveBoard(bool upgradeAvailable);

}  // namespace dunmere::board::services
