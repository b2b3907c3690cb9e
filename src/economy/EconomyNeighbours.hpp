// EconomyNeighbours is where rewards and purchase buttons reach features of other subsystems (sprites,
// the material inventory, the board screen, discovery, the shop, the tutorial, the in-game loading view,
// the connection check, analytics, toasts), kept in one place so each call has a single seam. Calls whose
// feature is not in the game yet (the tutorial's input blocker, the balloon-rise event's view) leave a log
// line or do the least that keeps the player's gain.
#pragma once

#include <functional>
#include <string>

#include "data/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "engine/Math.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::economy {

class CurrencyRewardData;
class ItemRewardData;
class MaterialRewardData;

struct EconomyNeighbours {
    // --- Pictures (empty: none) ---
    static std::string CurrencySprite(int currencyId);
    static std::string ItemSprite(board::ItemId itemId);
    static std::string MaterialSprite(int materialId);
    static std::string ChestSprite(board::ChestId chestId);
    // How a board item looks on the board beside its picture: its name and the colour of its tier's tile.
    static std::string ItemName(board::ItemId itemId);
    static engine::Color ItemTileColour(board::ItemId itemId);

    // --- Giving ---
    // The material inventory gains the amount (never below 0) and the player data is saved.
    static void AddMaterial(const MaterialRewardData& reward);
    // Opens the chest `quantity` times through the chest manager, which queues a claim popup per opening.
    static void GiveChestReward(board::ChestId chestId, int quantity);

    // --- Showing a gain ---
    static void PlayCurrencyAnimation(const CurrencyRewardData& reward, engine::Vec3 position, bool isUIAnimation);
    static void PlayRewardStackAnimation(const ItemRewardData& reward, const engine::Transform* from);
    static void PlayRewardToastAnimation(const std::string& sprite, int quantity, engine::Vec3 position);
    static bool IsGameplayRunning();
    // The board screen's reward-stack button, popped in when it was hidden; returns where an item flying
    // into it lands (its picture), none while the board is not on screen.
    static const engine::Transform* ShowRewardStackButton();
    // Where an item flying into the button lands, and the button itself (to shake); none off the board.
    static const engine::Transform* RewardStackImage();
    static engine::Transform* RewardStackButtonToShake();
    // The button's refresh when an item has flown in.
    static void OnRewardStackArrival();

    // --- Chests, popups and the top bar ---
    static bool IsItemDiscovered(board::ItemId itemId);
    // The display name of the item category of that id; empty when there is none.
    static std::string CategoryName(int categoryId);
    // A view that a chest's claim popup must open over instead of waiting behind: the collection screen or
    // the balloon rise's popup (whose rewards may hold a chest).
    static bool IsRewardChestOverlayOpen();
    static void SetTutorialInputBlocker(bool on);
    // Opens the shop at a section (1 gems, 2 energy, 3 daily deal, 4 hot sale; any other number: the top).
    static void ShowShop(int section);
    static void ResourceSourceEvent(const CurrencyRewardData& reward, const std::string& itemType, const std::string& itemId);
    static void LevelUpCollectEvent(const RewardList& rewards, int level);

    // --- Purchases ---
    static void ShowInGameLoading(const std::string& text);
    static void HideInGameLoading();
    // Runs the follow-up once the connection is confirmed (the no-internet view retries until then).
    static void CheckNetConnection(std::function<void()> followUp);
    static void IAPAttempt(const std::string& productId);
    static void IAPSuccess(const std::string& productId);
    static void IAPFail(const std::string& productId);
    // A toast of style Default at a world position.
    static void ShowToast(const std::string& message, engine::Vec3 position, float duration);
};

}  // namespace dunmere::economy
