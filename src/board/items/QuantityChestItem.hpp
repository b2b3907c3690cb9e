// QuantityChestItem is a timed chest with fixed contents: each tap draws, with equal chances, one of the
// ids that still have quantity left, and the chest leaves when all are used up. The static and the hero
// chest are two of them.
#pragma once

#include <memory>
#include <optional>

#include "board/items/ChestDataSOs.hpp"
#include "board/items/ChestPlayerDatas.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/items/TimedChestItem.hpp"
#include "board/spawners/QuantityChestSpawner.hpp"
#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::items {

// Asset must serve both as the item's asset and as its ChestTimerData, and Record both as the
// saved record and as the ChestTimerRecord, because the overrides below return the same two
// objects under either type.
template <ItemType Type, typename Asset, typename Record>
class QuantityChestItem : public TimedChestItem {
public:
    using Spawner = spawners::QuantityChestSpawner<Asset, Record>;

    ItemType itemType() const override { return Type; }
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override { return itemDataSO; }

    Record* record() const { return itemPlayerData.get(); }
    const Asset* asset() const { return itemDataSO; }
    Spawner* spawner() const { return itemSpawner.get(); }

protected:
    // The order matters: the record needs the asset, the spawner is built on both, and StartNew
    // reads the record to choose the sign to show.
    void OnInit(const data::BaseItemDataSO& asset) override {
        itemDataSO = KeepChestAsset(asset, ownAsset_);
        itemPlayerData = std::make_unique<Record>();
        itemPlayerData->itemId = asset.itemId;
        // A chest without a timer is open from the start; one with a timer waits for its cooldown.
        itemPlayerData->canItemSpawn = !itemDataSO->isTimerEnable;
        data::ResetSpawnCounts(itemPlayerData->spawnedItems, itemDataSO->spawnDatas);
        SetSprite();
        itemSpawner = std::make_unique<Spawner>(*itemDataSO, *itemPlayerData);
        StartNew();
        services::AddToDiscovery(asset.itemId);
    }

    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override {
        // Parsed into a separate record first, so text that fails leaves the chest's present data
        // untouched.
        auto loaded = std::make_unique<Record>();
        if (!loaded->FromText(text)) return false;
        itemDataSO = KeepChestAsset(asset, ownAsset_);
        itemPlayerData = std::move(loaded);
        RepairSpawnedItems(itemPlayerData->spawnedItems, asset.itemId);
        SetSprite();
        itemSpawner = std::make_unique<Spawner>(*itemDataSO, *itemPlayerData);
        StartLoaded();
        return true;
    }

    const ChestTimerData* Timer() const override { return itemDataSO; }
    ChestTimerRecord* TimerRecord() const override { return itemPlayerData.get(); }
    std::optional<ItemId> PeekNextItem() override { return itemSpawner ? itemSpawner->PeekNextItem() : std::nullopt; }
    void ForgetNextItem() override {
        if (itemSpawner) itemSpawner->ForgetNextItem();
    }
    // Needs a live spawner. SpawnItem calls it only after PeekNextItem gave an id, which cannot
    // happen without one. DecideNextItem runs before OnItemSpawn changes the record that the
    // spawner was built on.
    void TakeNextItem(ItemId next) override {
        itemSpawner->DecideNextItem();
        itemPlayerData->OnItemSpawn(next);
    }
    // A chest without a spawner counts as spent.
    bool IsSpent() const override { return !itemSpawner || itemSpawner->GetAvailableQuantity() <= 0; }
    // The spawner goes first, as it was built on the record and the asset. itemDataSO is cleared
    // before ownAsset_ is released, in case it points there.
    void DropKindData() override {
        itemSpawner.reset();
        itemPlayerData.reset();
        itemDataSO = nullptr;
        ownAsset_.reset();
    }

    std::unique_ptr<Spawner> itemSpawner;
    std::unique_ptr<Record> itemPlayerData;
    const Asset* itemDataSO = nullptr;

private:
    std::unique_ptr<Asset> ownAsset_;
};

}  // namespace dunmere::board::items
