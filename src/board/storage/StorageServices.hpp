// What storage asks of other parts of the game: the board screen's storage button and the storage screen,
// the material inventory, the tutorial, the pictures, the floating texts and analytics. Each is one
// function here, so a part that is not in the game yet is reached in one place.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "economy/RewardKinds.hpp"
#include "engine/Math.hpp"

namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::storage::services {

bool IsGameplayRunning();
// The board screen's storage button: its badge, and its punch after an item went in.
void ShowStoredCountOnButton(int storedCount);
void PunchStorageButton();
// The storage screen redraws when it exists.
void RefreshStorageView();

// What a material item gives when it is put away: its material, into the inventory (which saves).
economy::MaterialRewardData MaterialRewardOf(const BaseItem& item);
void AddMaterial(const economy::MaterialRewardData& reward);
// The material inventory has an entry for the material (0 included).
bool HasMaterialEntry(int materialId);
int MaterialAmount(int materialId);

void MarkStorageTutorialComplete();
// A short floating text at a world position ("Can't Store!", "Storage Full!"), on the board or off it.
void PlayTextAnimation(const std::string& message, engine::Vec3 position);
std::string ItemSprite(ItemId itemId);
// The point at the height of `at` across the middle of the storage screen (`at` without the screen), so
// that a text over the screen stays on it whichever slot it comes from.
engine::Vec3 AcrossStorageScreen(engine::Vec3 at);
std::string MaterialSprite(int materialId);

// --- Analytics -----------------------------------------------------------------------------------------
// A place offered or bought; slotNo counts from 1.
void RecordStorageGemsPromotionViewEvent(int slotNo, int price);
void RecordStorageGemsPurchaseEvent(int slotNo, int price);
void ResourceEventSink(const economy::CurrencyRewardData& price, const std::string& itemType, const std::string& itemId);

}  // namespace dunmere::board::storage::services
