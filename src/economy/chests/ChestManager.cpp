/*
 * Pays out chests and lines up their claim popups. GiveChestReward gives the rewards at once
 * through OpenChest and queues one PendingChest for each chest opened; PlayChestClaimAnimation
 * later takes at most one from the front per call. The popup is thus handed rewards that were
 * already given.
 */
#include "economy/chests/ChestManager.hpp"

#include <algorithm>

#include "economy/EconomyNeighbours.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::economy::chests {

ChestDataPtr ChestManager::GetChestReward(board::ChestId chestId) { return ChestCatalogue::Game().Find(chestId); }

std::string ChestManager::GetChestSprite(board::ChestId chestId) {
    const ChestDataPtr chest = GetChestReward(chestId);
    return chest ? chest->chestSprite : std::string();
}

std::string ChestManager::GetRewardSprite(int currencyId) {
    // The first matching row wins, and a currency without a row yields empty text.
    for (const auto& row : ChestCatalogue::Game().rewardSpriteData)
        if (row.itemId == currencyId) return row.sprite;
    return {};
}

bool ChestManager::OpenChest(board::ChestId chestId, PendingChest* opened) {
    const ChestDataPtr chest = GetChestReward(chestId);
    if (!chest) return false;
    // Drawn once and kept, so the list that is given, reported and handed to the popup is the same
    // one.
    RewardList rewards = chest->GetRewards();
    for (const auto& reward : rewards)
        if (reward) reward->GiveReward();
    // The cast yields null for other reward kinds and for empty entries, so currency alone is
    // reported, after everything has been given.
    for (const auto& reward : rewards)
        if (const auto* c = dynamic_cast<const CurrencyRewardData*>(reward.get()))
            EconomyNeighbours::ResourceSourceEvent(*c, "Feature", chest->analyticsChestName);
    if (opened) *opened = {chestId, chest->chestSprite, std::move(rewards)};
    return true;
}

void ChestManager::GiveChestReward(board::ChestId chestId, int quantity) {
    // A quantity of 0 or less opens nothing, and an unknown chest id queues nothing. With 3, a
    // known chest is opened three times and leaves three queue entries.
    for (int i = 0; i < quantity; ++i) {
        PendingChest opened;
        if (OpenChest(chestId, &opened)) pendingChestsClaim.push_back(std::move(opened));
    }
}

bool ChestManager::IsBusy(const frame::ui::BaseView& popup) {
    if (popup.IsActive() || !popup.canShow) return true;
    const auto& queued = frame::ui::BaseView::queueView();
    return std::any_of(queued.begin(), queued.end(), [&](const auto& entry) { return entry.view.IsSame(&popup); });
}

void ChestManager::PlayChestClaimAnimation() {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* popup = registry ? registry->GetView<ui::ChestRewardClaimView>() : nullptr;
    if (pendingChestsClaim.empty()) {
        // Undoes the false set below for a chest shown while the overlay was open, once no chest
        // is left.
        if (popup) popup->manageQueue = true;
        return;
    }
    // One chest at a time: a popup that is open, opening, closing or waiting in the view queue keeps its
    // chest, and the rest wait here until it has hidden and asks for the next.
    if (popup && IsBusy(*popup)) return;
    PendingChest chest = std::move(pendingChestsClaim.front());
    pendingChestsClaim.pop_front();
    // Without a popup the chest still leaves the queue; its rewards were given on opening, so just
    // the animation is skipped.
    if (!popup) return;
    if (EconomyNeighbours::IsRewardChestOverlayOpen()) popup->manageQueue = false;
    popup->Show(chest, {});
}

}  // namespace dunmere::economy::chests
