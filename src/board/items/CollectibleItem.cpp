/*
 * Runs a collectible from its appearance on the board to the tap that turns it into currency. New
 * and loaded items both start the shine and enter discovery, but only a new one is reported as
 * spawned, so reloading a board does not count it again.
 */
#include "board/items/CollectibleItem.hpp"

#include "board/BoardServices.hpp"
#include "board/items/CollectibleItemDataSO.hpp"
#include "board/items/ItemKindServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::items {

const CollectibleItemDataSO* CollectibleItem::collectibleData() const {
    return dynamic_cast<const CollectibleItemDataSO*>(itemDataSO);
}

void CollectibleItem::AfterInit() {
    shine.PlayMaxTierAnimation(*this);
    services::AddToDiscovery(itemId());
    services::OnCollectibleSpawn(itemId());
}

void CollectibleItem::AfterLoad() {
    shine.PlayMaxTierAnimation(*this);
    services::AddToDiscovery(itemId());
}

void CollectibleItem::ItemCollect() {
    if (!itemDataSO) return;
    // Copied first, so the steps below do not depend on the asset.
    const data::ItemPrice reward = collectibleData() ? collectibleData()->collectableReward : data::ItemPrice{};
    // The cell is emptied before the save below, so the saved board no longer holds the item.
    ResetCell();
    services::OnCollectibleCollected(itemId(), reward);
    if (reward.quantity > 0) {
        board::services::AddCurrency(reward);
        board::services::PlayPriceAnimation(reward, &transform());
    }
    board::services::ResetSelectionFrame(true);
    board::services::SavePlayerData();
    SelfDestroy();
}

}  // namespace dunmere::board::items
