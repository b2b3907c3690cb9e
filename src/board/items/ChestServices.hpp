// The services of other parts of the game that the chests call: the info panel's chest views, the
// advertisement limits, tutorials, the hero collection and analytics. Each is one function here, so that
// a service that is not in the game yet is reached in one place and the chests work without it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/AdPlacement.hpp"
#include "economy/Purchases.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::items::services {

// --- The info panel's chest views ----------------------------------------------------------------------
// What a chest puts on its panel: its title and description, and while it opens the time left with one
// purchase button (gems, or in the last seconds an advertisement); closed, the "Open" action.
struct ChestPanel {
    std::string title;
    std::string description;
    bool showTimer = false;
    platform::TimeSpan timeLeft;
    // None while the chest is closed or open, and while a tutorial runs.
    economy::PurchasePtr purchase;
    std::function<void(bool)> onPurchase;
    // Set only while the chest is closed.
    std::function<void()> onOpen;
};
// Makes the chest panel (timed chests) or the item-chest panel the current info panel and fills it.
void ShowChestInfo(BaseItem& chest, const ChestPanel& panel);
// The selected opening chest's timer text and purchase button, on its ticks.
void RefreshChestTimer(BaseItem& chest, const ChestPanel& panel);
// The selected chest has opened: its timer text and open button go.
void HideChestTimer(BaseItem& chest);

// --- Advertisements, tutorials, heroes ------------------------------------------------------------------
bool IsAdAvailable(economy::AdPlacement placement);
void OnAdWatched(economy::AdPlacement placement);
bool IsTutorialRunning();
// Enters the character into the hero collection as Locked, once.
void OnHeroChestDiscover(int32_t characterId);

// --- Analytics -----------------------------------------------------------------------------------------
// The timer skip offered, bought ("chest_timer_skip"): price (0 for an advertisement), id, seconds left.
void ChestSkipEvent(const std::string& eventName, int price, ItemId itemId, int64_t secondsLeft);
// A rewarded video's reward claimed, by placement name.
void RewardClaimed(const std::string& placementName);

}  // namespace dunmere::board::items::services
