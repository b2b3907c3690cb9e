// The services of other parts of the game that the plain item kinds call: orders and the servable
// registry, discovery, tutorials, the balloon-rise event, the effects view, selection and analytics.
// Each is one function here, so that a service that is not in the game yet is reached in one place and
// the kinds work without it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "data/ItemCostDatas.hpp"
#include "economy/ui/EventTokenBurst.hpp"
#include "engine/Math.hpp"

namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::items::services {

// --- Orders -------------------------------------------------------------------------------------------
// The servable registry: the servable items on the board that orders count. Adding an item that is
// listed, or removing one that is not, changes nothing.
void AddToServableItemList(BaseItem& item);
void RemoveFromServableItemList(BaseItem& item);
// The listed items with that id (the orders count ready copies with it); 0 without a registry.
int ServableItemCount(ItemId itemId);
// A ready order (all its items on the board) asks for the id.
bool IsItemInFullyCompletedOrder(ItemId itemId);
// Some open order asks for an item of the category, of any tier.
bool IsCategoryInOrders(int32_t categoryId);
// A last-tier servable item appeared: the automatic order generator may ask for it.
void OnMaxItemSpawn(ItemId itemId);

// --- Discovery, tutorials, live events ------------------------------------------------------------------
void AddToDiscovery(ItemId itemId);
// Whether the player has ever made the item (the item collection's record).
bool IsItemDiscovered(ItemId itemId);
// The tier of the chain recorded last; none when no tier of it was ever made.
std::optional<int> TryToGetLastDiscoveredItemTier(int32_t categoryId);
bool IsBalloonTutorialDone();
void StartBalloonTutorial();
void OnBalloonTokensCollected(int quantity);
// The balloon rise's tokens fly from the position to its board icon; `onEnd` runs once, when the first token
// lands or the flight ends early (at once without the effects view or the icon). The flight is the
// caller's to cancel.
economy::ui::EventTokenBurst PlayTokenCollectAnimation(int quantity, engine::Vec3 from, std::function<void()> onEnd);

// --- Selection ------------------------------------------------------------------------------------------
// Selects the item (frame and info panel) and arms its second tap; an item no longer on the board is left alone.
void SelectAndArm(BaseItem& item);

// --- Analytics --------------------------------------------------------------------------------------------
void OnCollectibleSpawn(ItemId itemId);
void OnCollectibleCollected(ItemId itemId, const data::ItemPrice& reward);

}  // namespace dunmere::board::items::services
