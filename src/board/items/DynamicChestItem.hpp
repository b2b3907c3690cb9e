// DynamicChestItem is a timed chest that gives a random number of items (drawn once, when the chest is
// made), each drawn by weight from its list, so an id may come any number of times. What is left is
// tested after each item: a chest with none left gives one more and leaves.
#pragma once

#include <memory>

#include "board/items/ChestDataSOs.hpp"
#include "board/items/ChestPlayerDatas.hpp"
#include "board/items/TimedChestItem.hpp"
#include "board/spawners/DynamicChestSpawner.hpp"

namespace dunmere::board::items {

class DynamicChestItem final : public TimedChestItem {
public:
    ItemType itemType() const override { return ItemType::DynamicChestItem; }
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override { return itemDataSO; }

    DynamicChestPlayerData* record() const { return itemPlayerData.get(); }
    const DynamicChestDataSO* asset() const { return itemDataSO; }

protected:
    void OnInit(const data::BaseItemDataSO& asset) override;
    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override;
    const ChestTimerData* Timer() const override { return itemDataSO; }
    ChestTimerRecord* TimerRecord() const override { return itemPlayerData.get(); }
    // None for a chest whose content is broken: it gives nothing.
    std::optional<ItemId> PeekNextItem() override;
    void ForgetNextItem() override;
    void TakeNextItem(ItemId next) override;
    bool IsSpent() const override;
    // A loaded chest with none left still gives its one item, unless its content is broken.
    bool IsSpentOnLoad() const override { return itemDataSO && itemDataSO->HasContentError(); }
    void DropKindData() override;

private:
    std::unique_ptr<spawners::DynamicChestSpawner> itemSpawner;
    std::unique_ptr<DynamicChestPlayerData> itemPlayerData;
    const DynamicChestDataSO* itemDataSO = nullptr;
    std::unique_ptr<DynamicChestDataSO> ownAsset_;
};

}  // namespace dunmere::board::items
