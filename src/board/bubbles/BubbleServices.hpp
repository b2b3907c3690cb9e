// The services of other parts of the game that bubbles call: the orders' categories, advertisements,
// the task engine, tutorials, sound and analytics. Each is one function here, so that a service that is
// not in the game yet is reached in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"

namespace dunmere::engine {
class Object;
}
namespace dunmere::board {
class BaseItem;
}

namespace dunmere::board::bubbles::services {

// The category of every item the open orders ask for, each once, in the order met.
std::vector<int32_t> OrderCategories();

// --- Advertisements ------------------------------------------------------------------------------------
// The bubble placement's limit allows a view and a rewarded video is ready.
bool CanShowClaimAd();
void OnClaimAdWatched();

// --- Events ----------------------------------------------------------------------------------------------
void PublishBubbleBurst();
// The task engine calls the listener with the energy spent each time energy is spent, until the owner dies.
void RegisterOnEnergySpend(const engine::Object* owner, const std::string& key, std::function<void(int)> listener);
void StartFreeBubbleTutorial();
// Until the player has popped a bubble the way the free-bubble tutorial teaches, bubbles are popped for free.
bool IsFreeBubbleTutorialComplete();
void MarkFreeBubbleTutorialComplete();
// The panel's free pop for the bubble it shows.
void ShowFreePop(BaseItem& bubble, std::function<void()> pop);
void PlayBreakSound();

// --- Analytics ---------------------------------------------------------------------------------------------
void OnBubbleSpawn(ItemId itemId);
void OnBubbleTimeout(ItemId itemId);
// The gem and advertisement offers were shown (whole seconds left).
void OnOffersShown(ItemId itemId, int gems, bool withAd, int64_t secondsLeft);
void OnFreedForGems(ItemId itemId, int gems, int64_t secondsLeft);
void OnFreedForAd(ItemId itemId, int64_t secondsLeft);

}  // namespace dunmere::board::bubbles::services
