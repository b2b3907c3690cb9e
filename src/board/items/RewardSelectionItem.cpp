/*
 * Turns a tap on the box into an offer and the player's choice into a new item.
 * GenerateItemFromOrder fills the offer if it is empty and hands it to the popup with a callback;
 * the callback leads to SpawnSelectedItems, which removes the box and puts the chosen item in the
 * same cell. The offer lives in the items member, so closing the popup and tapping again shows the
 * same rewards.
 */
#include "board/items/RewardSelectionItem.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "board/ui/RewardSelectionView.hpp"
#include "data/ItemDataSOKinds.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::items {

void RewardSelectionItemDataSO::ReadMembers(const data::ContentValue& j) {
    // Cleared first, so that reading again replaces the list and does not add to it.
    rewardItemIds.clear();
    for (const data::ContentValue& id : j["rewardItemIds"].Elements()) {
        ItemId read;
        data::ReadItemId(id, read);
        rewardItemIds.push_back(read);
    }
}

const RewardSelectionItemDataSO* RewardSelectionItem::selectionData() const {
    // Gives null both when the box has no asset and when the asset is of another class.
    return dynamic_cast<const RewardSelectionItemDataSO*>(itemDataSO);
}

void RewardSelectionItem::AfterInit() { services::AddToDiscovery(itemId()); }

void RewardSelectionItem::AfterLoad() { services::AddToDiscovery(itemId()); }

void RewardSelectionItem::GenerateItemFromOrder() {
    const auto* data = selectionData();
    if (!data) return;
    if (items.empty()) {
        // A copy to remove picks from; the asset's own list stays whole.
        std::vector<ItemId> candidates = data->rewardItemIds;
        // With candidates A, B, C, D and orders that want only C, this pass takes C, and the
        // random pass below takes two of A, B and D.
        for (auto it = candidates.begin(); it != candidates.end() && items.size() < OFFER_SIZE;) {
            const bool wanted = orderAsksForCategory ? orderAsksForCategory(it->categoryId)
                                                     : services::IsCategoryInOrders(it->categoryId);
            if (wanted && std::find(items.begin(), items.end(), *it) == items.end()) {
                items.push_back(*it);
                // erase returns the next candidate, so the iterator moves on only in the other
                // branch.
                it = candidates.erase(it);
            } else {
                ++it;
            }
        }
        while (items.size() < OFFER_SIZE && !candidates.empty()) {
            // Fewer than OFFER_SIZE candidates simply give a smaller offer.
            const auto pick = candidates.begin() + spawners::RandomIndex(int(candidates.size()));
            items.push_back(*pick);
            candidates.erase(pick);
        }
    }
    if (items.empty()) {
        spdlog::warn("reward box {}_{}: it has no rewards to offer; the tap does nothing",
                     itemId().categoryId, itemId().tier);
        return;
    }
    auto* popup = ui::RewardSelectionView::Current();
    if (!popup) return;
    // The Ref is looked up when the answer comes, so a choice made after the box is gone does
    // nothing.
    popup->Show(itemId(), items, [self = engine::Ref<RewardSelectionItem>(this)](ItemId chosen) {
        if (auto* box = self.Get()) box->SpawnSelectedItems(chosen);
    });
}

// The id comes by value because removing the box clears the items list it was chosen from.
void RewardSelectionItem::SpawnSelectedItems(ItemId selectedItemId) {
    Cell* cell = MyCell();
    auto* factory = ItemFactory::Instance();
    // These checks come before SelfDestroy, so a refused choice leaves the box and its offer in
    // place.
    if (!cell || !factory || !itemPlayerData) return;
    if (!factory->CanGenerateItem(selectedItemId)) {
        spdlog::error("reward box {}_{}: the chosen {}_{} cannot be made; the box stays", itemId().categoryId,
                      itemId().tier, selectedItemId.categoryId, selectedItemId.tier);
        return;
    }
    // The box must leave before the reward takes the cell; from here on only the locals fetched
    // above are used.
    SelfDestroy();
    BaseItem* item = factory->GenerateItemAtSpecificPosition(selectedItemId, cell->transform());
    if (!item) return board::services::SavePlayerData();
    cell->SetItemData(*item);
    board::services::SavePlayerData();
    if (auto* animations = animation::ItemAnimationHandler::Instance())
        animations->OnItemDropFromBubble(*item);
    if (auto* selection = input::ItemSelectionHandler::Instance()) selection->SetFrame(*item);
}

void RegisterRewardSelectionKind() {
    data::ItemDataSOKinds::Register<RewardSelectionItemDataSO>(ItemType::RewardSelection);
    ItemFactory::RegisterTemplate(ItemType::RewardSelection, BuildItemObject<RewardSelectionItem>);
}

}  // namespace dunmere::board::items
