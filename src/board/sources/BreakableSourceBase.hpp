// BreakableSourceBase is what the two breakable sources share: a generator with a limited supply. Every
// tap on the selected source spends 1 energy and places one item on the nearest empty cell; when the
// supply is used up the source breaks within the same tap: the break effect plays, the selection is
// cleared, the source leaves the board and may leave its asset's drop item in its cell. It has no stacks,
// refill, cooldown or clock. The kinds differ only in their draw and record: BreakableSourceItem gives a
// fixed number of items drawn by weight, BreakableFixSourceItem exactly the items of its list.
//
// A source loaded with nothing left to give breaks once its cell has taken it, instead of drawing from an
// empty supply.
#pragma once

#include <memory>
#include <string>

#include "board/BaseItem.hpp"
#include "board/spawners/MakeableNextItem.hpp"
#include "data/BreakableSourceDataSO.hpp"
#include "engine/Routine.hpp"

namespace dunmere::board::sources {

class BreakableSourceBase : public BaseItem {
public:
    // --- The contract ---
    ItemId itemId() const override;
    bool CanItemMerge() const override;
    const data::BaseItemDataSO* baseItemDataSO() const override;
    void ResetItemData() override;
    void OnPointerSecondClick() override { SpawnItem(); }

    // --- Spawning ---
    // A free cell and an item that can be made, then the energy, then the item (and the break after the
    // last one). Nothing is spent on a full board.
    void SpawnItem();
    // Draws the next item and puts it into the cell, flying from the source, then saves; the source breaks
    // when that was its last. False, with nothing drawn, when the item cannot be made.
    bool OnItemSpawn(Cell& cell);
    // The designer's drop item into the broken source's former cell (only when the asset says so).
    static void DropItemAfterBreakSource(Cell& cell, ItemId dropItemId);

    const data::BreakableSourceDataSO* asset() const { return itemDataSO; }

protected:
    // --- What each kind adds ---
    // A fresh record of the asset.
    virtual void SetInitialPlayerData() = 0;
    // The kind's record read from the text; false when it is not a record.
    virtual bool ReadPlayerData(const std::string& text) = 0;
    virtual void BuildSpawner() = 0;
    // Whether the next item can be made (logged when not); nothing is drawn.
    virtual bool CanMakeNextItem() = 0;
    // The next item made at the source and drawn from its supply (the record brought up to date); none,
    // with nothing drawn, when it cannot be made.
    virtual BaseItem* TakeNextItem() = 0;
    // Whether the supply holds another item.
    virtual bool CanSpawnItem() const = 0;
    virtual void DropSpawner() = 0;

    void OnInit(const data::BaseItemDataSO& asset) override;
    bool OnLoadData(const std::string& itemPlayerData, const data::BaseItemDataSO& asset) override;

    const data::BreakableSourceDataSO* itemDataSO = nullptr;

private:
    // Effect, selection cleared, cell emptied and saved, the source off the board, then the drop item.
    void Break();
    engine::Routine BreakOncePlaced();

    // A catalogue entry that was not read as a breakable source's asset is kept as one with the shared
    // members.
    std::unique_ptr<data::BreakableSourceDataSO> ownAsset_;
};

// A breakable kind around its own record and spawner.
template <ItemType Kind, typename Record, typename Spawner>
class BreakableSourceOf : public BreakableSourceBase {
public:
    ItemType itemType() const override { return Kind; }
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    Record* record() const { return itemPlayerData.get(); }

protected:
    bool ReadPlayerData(const std::string& text) override {
        auto read = std::make_unique<Record>();
        if (!read->FromText(text)) return false;
        itemPlayerData = std::move(read);
        return true;
    }
    void BuildSpawner() override { itemSpawnAI = std::make_unique<Spawner>(*itemDataSO, *itemPlayerData); }
    bool CanMakeNextItem() override {
        return itemSpawnAI && spawners::MakeableNextItem(*itemSpawnAI, itemId()).has_value();
    }
    BaseItem* TakeNextItem() override {
        return itemSpawnAI ? spawners::TakeNextItem(*itemSpawnAI, transform()) : nullptr;
    }
    bool CanSpawnItem() const override { return itemSpawnAI && itemSpawnAI->CanSpawnItem(); }
    void DropSpawner() override {
        itemSpawnAI.reset();
        itemPlayerData.reset();
    }

    std::unique_ptr<Spawner> itemSpawnAI;
    std::unique_ptr<Record> itemPlayerData;
};

}  // namespace dunmere::board::sources
