// ItemChestItem is a chest without a timer whose data lists groups of ids: each tap on the selected chest
// gives one id drawn from the next group, and the chest leaves after the last group. Empty groups are
// skipped; a chest loaded with every group given leaves the board without giving anything.
#pragma once

#include <memory>
#include <optional>

#include "board/BaseItem.hpp"
#include "board/items/ChestDataSOs.hpp"
#include "board/items/ChestPlayerDatas.hpp"
#include "board/items/ChestServices.hpp"
#include "engine/Routine.hpp"

namespace dunmere::board::items {

class ItemChestItem final : public BaseItem {
public:
    ItemType itemType() const override { return ItemType::ItemChestItem; }
    ItemId itemId() const override { return itemDataSO ? itemDataSO->itemId : ItemId{}; }
    bool CanItemMerge() const override { return itemDataSO && !itemDataSO->isMaxItem; }
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override { return itemDataSO; }
    void SetInfo() override;
    void ResetItemData() override;
    void OnPointerSecondClick() override;

    void SpawnItem();
    ItemChestPlayerData* record() const { return itemPlayerData.get(); }
    // What the item-chest panel shows: title (no tier) and description.
    services::ChestPanel Panel() const;

protected:
    void OnInit(const data::BaseItemDataSO& asset) override;
    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override;

private:
    // Moves spawnCount past empty groups; false when no group is left.
    bool SkipEmptyGroups();
    void RemoveFromBoard();
    engine::Routine RemoveWhenPlaced();

    std::unique_ptr<ItemChestPlayerData> itemPlayerData;
    const ItemChestItemDataSO* itemDataSO = nullptr;
    std::unique_ptr<ItemChestItemDataSO> ownAsset_;
};

}  // namespace dunmere::board::items
