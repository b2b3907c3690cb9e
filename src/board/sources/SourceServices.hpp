// The services of other parts of the game that the tapped sources call: energy, selection and the info
// panel's source view, floating texts and flights, advertisement limits, discovery, tutorials and
// analytics. Each is one function here, so that a service that is not in the game yet is reached in one
// place and the sources work without it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/BoardIds.hpp"
#include "economy/AdPlacement.hpp"
#include "economy/Purchases.hpp"
#include "engine/Math.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::sources::services {

// --- Energy -----------------------------------------------------------------------------------------
// Asks the energy currency for the amount: onSuccess runs before the energy is taken; a shortage runs the
// currency's own flow and nothing here. Without an energy currency nothing happens.
void SpendEnergy(int amount, std::function<void()> onSuccess);

// --- Selection and the info panel --------------------------------------------------------------------
bool IsSelectedItem(const BaseItem& item);
// The panel's plain view of the item (its name and description).
void ShowItemInfo(BaseItem& item);
// The panel's recharge offer of a cooling source: the time left, the gem price and, when given, the
// advertisement; each answers its callback once with whether it was paid.
struct RechargeOffer {
    platform::TimeSpan timeLeft;
    std::shared_ptr<const economy::CurrencyPurchase> gems;
    std::function<void(bool)> onGems;
    std::shared_ptr<const economy::AdPurchase> ad;
    std::function<void(bool)> onAd;
};
void ShowRechargeOffer(BaseItem& item, const RechargeOffer& offer);
// The panel's timer text and gem price of the selected cooling source, refreshed on its ticks.
void RefreshRechargeOffer(BaseItem& item, const RechargeOffer& offer);

// --- Feedback ------------------------------------------------------------------------------------------
// A short floating text at a world position.
void PlayTextAnimation(const std::string& message, engine::Vec3 position);
// Flies an item made by a source from where it is into its cell.
void PlaySpawnFromSourceAnimation(BaseItem& item);

// --- Advertisements ----------------------------------------------------------------------------------
bool IsAdAvailable(economy::AdPlacement placement);
void OnAdWatched(economy::AdPlacement placement);

// --- Discovery and tutorials -----------------------------------------------------------------------------
void AddToDiscovery(ItemId itemId);
bool IsTutorialRunning();
// Ends the source cooldown tutorial when it is the one running.
void StopSourceCooldownTutorial();

// --- Analytics -------------------------------------------------------------------------------------------
// An item event ("Source_Spawn", "Source_Cooldown_Start", ...) of the source's id; value when it has one.
void ItemEvent(const std::string& eventName, ItemId itemId, int value = 0);
// A resource sink: the currency spent, the amount and what it was spent on.
void ResourceSink(int currencyId, int amount, const std::string& itemType, const std::string& itemName);
// The recharge offer was seen or bought ("source_recharge"): gems (0 for an advertisement), id, seconds left.
void RechargeEvent(const std::string& eventName, int gems, ItemId itemId, int64_t secondsLeft);
// A rewarded advertisement's reward claimed, reported with its placement (as every feature paid by one does).
void RewardClaimed(economy::AdPlacement placement);

}  // namespace dunmere::board::sources::services
