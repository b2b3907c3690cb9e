/*
 * Gives a material item its behaviour on the board. AfterInit and AfterLoad both start the shine
 * and record the discovery, but only AfterInit reports the reward to the balance manager and
 * starts the tutorial. Collecting runs in a fixed order: empty the cell, give the reward, save,
 * then send off a copy of the picture and destroy the item.
 */
#include "board/materials/MaterialItem.hpp"

#include "board/BoardServices.hpp"
#include "board/SpriteManager.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/materials/MaterialItemDataSOs.hpp"
#include "board/materials/MaterialServices.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::materials {

economy::MaterialRewardData MaterialItem::MaterialReward() const {
    if (const auto* asset = dynamic_cast<const MaterialItemDataSO*>(itemDataSO)) return asset->materialReward;
    // A null itemDataSO ends up here too, since dynamic_cast of null gives null. An item of
    // category 7 then gives one of material 7.
    return {itemId().categoryId, 1};
}

void MaterialItem::AfterInit() {
    _shineMaterialFill.PlayMaxTierAnimation(*this);
    items::services::AddToDiscovery(itemId());
    if (auto* balance = MaterialBalanceManager::Instance()) balance->OnMaterialCreated(MaterialReward());
    services::StartCollectMaterialTutorial();
}

void MaterialItem::AfterLoad() {
    _shineMaterialFill.PlayMaxTierAnimation(*this);
    items::services::AddToDiscovery(itemId());
}

void MaterialItem::ItemCollect() {
    if (!itemDataSO) return;
    const economy::MaterialRewardData reward = MaterialReward();
    // The cell reset and the reward both come before SavePlayerData, so a single save covers the
    // two.
    ResetCell();
    reward.GiveReward();
    board::services::ResetSelectionFrame(true);
    board::services::SavePlayerData();
    services::CheckForTaskPerform();
    const auto* sprites = SpriteManager::Instance();
    const std::string sprite = sprites ? sprites->GetItemSprite(itemId()) : std::string();
    // Sprite and position are read while the item still exists; SelfDestroy has to stay last.
    const engine::Vec3 start = transform().position();
    if (const auto end = services::StorageButtonPosition())
        services::PlayCollectAnimation(sprite, start, *end, 1, [] { services::PunchStorageButton(); });
    SelfDestroy();
}

}  // namespace dunmere::board::materials
