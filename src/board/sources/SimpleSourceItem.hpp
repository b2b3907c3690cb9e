// SimpleSourceItem is the tapped source, the board's main generator: a tap on the selected source spends
// 1 energy and places the next item of its bag on the nearest empty cell. Its charges, refill, cooldown
// and recharge are those of every charged source (ChargedSourceItem); a loaded source catches up its
// charges 0.1 s after load. Free extra taps and cooldown cuts come through ISourceItem.
#pragma once

#include <memory>

#include "board/sources/ChargedSourceItem.hpp"
#include "board/sources/ISourceItem.hpp"
#include "board/sources/SimpleSourcePlayerData.hpp"
#include "board/spawners/SimpleSourceItemSpawner.hpp"

namespace dunmere::board::sources {

class SimpleSourceItem : public ChargedSourceItem, public ISourceItem {
public:
    // --- The contract ---
    board::ItemType itemType() const override { return board::ItemType::SimpleSource; }
    void ResetItemData() override;
    void OnPointerSecondClick() override;

    // --- ISourceItem ---
    board::ItemId ItemId() const override { return itemId(); }
    bool CanSpawn() const override { return itemPlayerData && itemPlayerData->canSpawn; }
    void ReduceCoolDown(int seconds) override;
    int GetRemainingTime() const override;
    void AddTapCount(int taps) override;

    // --- Spawning ---
    // The paid tap: a free cell and an item that can be made, then the energy, then the item; the refill
    // starts and, after the last charge, the cooldown.
    void SpawnItem();
    // A free tap: no energy, no charge, refill and cooldown untouched.
    void SpawnExtraItem();
    // Draws the next item and puts it into the cell, flying from the source; false, with nothing drawn or
    // used, when the bag gives none or the item cannot be made.
    bool OnItemSpawn(Cell& cell, bool isTapPlusActive);
    void ShowToast(board::ItemId spawnedId, engine::Vec3 position);

    // --- State (for the board's views and tests) ---
    SimpleSourcePlayerData* record() const { return static_cast<SimpleSourcePlayerData*>(itemPlayerData.get()); }
    spawners::SimpleSourceItemSpawner* spawner() const { return itemSpawnAI.get(); }

protected:
    std::unique_ptr<ChargedSourcePlayerData> MakeRecord() const override;
    void BuildSpawner() override;
    void OnLoadedCharged() override;
    void RepairOwnMembers() override;

private:
    std::unique_ptr<spawners::SimpleSourceItemSpawner> itemSpawnAI;
};

}  // namespace dunmere::board::sources
