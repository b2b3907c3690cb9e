/*
 * Runs a chest from the list of items in its record. An empty list means that nothing is decided
 * yet, so a tap fills it through MaterialBalanceManager; the tap that uses up the list also
 * removes the chest. A new and a loaded chest both set up the record first and then the asset and
 * spawner, and ResetItemData takes them down again.
 */
#include "board/materials/MaterialChestItem.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/materials/MaterialItemDataSOs.hpp"
#include "board/materials/MaterialServices.hpp"
#include "board/sources/KeptAsset.hpp"
#include "board/sources/SourceServices.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::board::materials {

ItemId MaterialChestItem::itemId() const {
    return itemDataSO ? itemDataSO->itemId : ItemId{};
}
bool MaterialChestItem::CanItemMerge() const {
    return itemDataSO && !itemDataSO->isMaxItem;
}
const data::BaseItemDataSO* MaterialChestItem::baseItemDataSO() const {
    return itemDataSO;
}

// The record must exist before this call, because the spawner is built from it.
void MaterialChestItem::Keep(const data::BaseItemDataSO& asset) {
    itemDataSO = sources::KeepAssetAs(asset, ownAsset_, "material chest");
    itemSpawnAI = std::make_unique<spawners::MaterialChestSpawner>(*itemPlayerData);
}

// The list stays empty here so that the choice waits for the first tap. The source-spawn report
// and the tutorial belong to a new chest and are not repeated on load.
void MaterialChestItem::OnInit(const data::BaseItemDataSO& asset) {
    itemPlayerData = std::make_unique<MaterialChestPlayerData>();
    itemPlayerData->itemId = asset.itemId;
    Keep(asset);
    SetSprite();
    items::services::AddToDiscovery(asset.itemId);
    services::OnSourceSpawn(asset.itemId);
    services::StartOpenMaterialChestTutorial();
}

// The text is read into a separate record, so a failed read leaves the chest's own record as it
// was. If every saved item turns out unknown, the list ends up empty and the next tap decides
// anew.
bool MaterialChestItem::OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) {
    auto loaded = std::make_unique<MaterialChestPlayerData>();
    if (!loaded->FromText(text)) return false;
    itemPlayerData = std::move(loaded);
    // An id the catalogue no longer knows could never be made; the rest is given as decided.
    std::erase_if(itemPlayerData->remaningToSpawn, [&](ItemId id) {
        if (services::IsKnownItem(id)) return false;
        spdlog::warn("material chest {}_{}: the saved item {}_{} is unknown; it is left out",
                     asset.itemId.categoryId, asset.itemId.tier, id.categoryId, id.tier);
        return true;
    });
    Keep(asset);
    SetSprite();
    items::services::AddToDiscovery(asset.itemId);
    return true;
}

void MaterialChestItem::ResetItemData() {
    // The spawner was built from the record, so it goes first.
    itemSpawnAI.reset();
    itemPlayerData.reset();
    itemDataSO = nullptr;
    ownAsset_.reset();
}

void MaterialChestItem::OnPointerSecondClick() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    auto* factory = ItemFactory::Instance();
    if (!own || !board || !factory || !itemPlayerData) return;
    if (itemPlayerData->remaningToSpawn.empty()) {
        auto* balance = MaterialBalanceManager::Instance();
        if (balance)
            itemPlayerData->remaningToSpawn =
                balance->GetMaterialChestSpawnItems(itemDataSO->priorityWiseTiers);
        if (itemPlayerData->remaningToSpawn.empty()) {
            spdlog::error("material chest {}_{}: nothing to give", itemId().categoryId, itemId().tier);
            return;
        }
    }
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    // The decided contents stay with the chest for the next tap with room.
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ItemDrop);
    // The spawner is asked only once a cell is found, so a tap on a full board leaves the list
    // alone.
    const std::optional<ItemId> next = itemSpawnAI->DecideNextItem();
    if (!next) return;
    if (BaseItem* item = factory->GenerateItemAtSpecificPosition(*next, transform())) {
        // The item is made at the chest's own position and belongs to its cell before the
        // animation starts.
        target->SetItemData(*item);
        board::services::PlaySpawnFromSourceAnimation(*item);
    } else {
        spdlog::error("material chest {}_{}: {}_{} cannot be made; it is skipped", itemId().categoryId,
                      itemId().tier, next->categoryId, next->tier);
    }
    // Reached for a skipped item as well, so a last item that cannot be made still lets the chest
    // leave.
    SavePlayerData();
    if (!itemPlayerData->remaningToSpawn.empty()) return;
    // The selection is checked while the chest is still on the board; after SelfDestroy its own
    // data must not be relied on.
    if (sources::services::IsSelectedItem(*this)) board::services::ResetSelectionFrame(true);
    SelfDestroy();
    board::services::SavePlayerData();
}

}  // namespace dunmere::board::materials
