// EconomyNeighbours is where rewards and purchase buttons reach features of other subsystems (sprites,
// the material inventory, reward chests, the reward flights, the in-game loading view, the connection
// check, store analytics, toasts), kept in one place so each call has a single seam. Calls whose feature
// is not in the game yet leave a log line and do the least that keeps the player's gain.
#pragma once

#include <functional>
#include <string>

#include "board/BoardIds.hpp"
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

    // --- Giving ---
    // The material inventory gains the amount (never below 0) and the player data is saved.
    static void AddMaterial(const MaterialRewardData& reward);
    // Opens the chest `quantity` times. No chest has contents yet: nothing is given, with an error line.
    static void GiveChestReward(board::ChestId chestId, int quantity);

    // --- Showing a gain ---
    static void PlayCurrencyAnimation(const CurrencyRewardData& reward, engine::Vec3 position, bool isUIAnimation);
    static void PlayRewardStackAnimation(const ItemRewardData& reward, const engine::Transform* from);
    static void PlayRewardToastAnimation(const std::string& sprite, int quantity, engine::Vec3 position);
    static bool IsGameplayRunning();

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
