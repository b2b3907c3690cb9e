// AutomaticSourceItem is a generator that places items by itself: every interval of its asset it puts the
// next item of its bag on the first empty cell of the ring of cells around it, spending a charge like a
// tap. A tap on the selected source also places one, on the nearest empty cell anywhere on the board, and
// costs no energy. Its charges, refill, cooldown and recharge are those of every charged source; it takes
// no free taps and no cooldown cuts.
//
// The automatic routine: one per source, started at creation, at a load while charged and at each
// cooldown end (once the clock's end effect has finished); a start while one runs does nothing. It waits
// the interval in game time and skips a turn while a tutorial runs, while the source cools or while the
// ring is full. It ends when the source leaves the board.
#pragma once

#include <memory>
#include <vector>

#include "board/sources/ChargedSourceItem.hpp"
#include "board/spawners/AutomaticSourceSpawner.hpp"

namespace dunmere::data {
class AutomaticSourceDataSO;
}

namespace dunmere::board::sources {

// The automatic source's saved record: the charged source's members, its kind 13.
struct AutoSpawnItemSourcePlayerData : ChargedSourcePlayerData {
    AutoSpawnItemSourcePlayerData() { itemtype = ItemType::AutomaticSource; }
};

class AutomaticSourceItem : public ChargedSourceItem {
public:
    // --- The contract ---
    board::ItemType itemType() const override { return board::ItemType::AutomaticSource; }
    void SetCell(Cell* cell) override;
    void ResetItemData() override;
    void OnPointerSecondClick() override;

    // --- Spawning ---
    // An automatic spawn takes the first empty cell of the ring, a tap the nearest empty cell of the
    // board (or the board-full feedback). Nothing is spent without a cell or an item that can be made.
    void SpawnItem(bool isAutoSpawn);
    Cell* GetAvailableCell(bool isAutoSpawn) const;
    // Draws the next item and puts it into the cell, flying from the source; false, with nothing drawn or
    // used, when the item cannot be made.
    bool OnItemSpawn(Cell& cell);
    // The ring of up to eight cells around the source's cell, in the spiral's order.
    void SetSpiralCell();
    // Starts the automatic routine unless one runs.
    void AutoGenerateItem();
    float GetTimeIntervalToAutoSpawnItem() const;
    bool CanSpawnItem() const { return itemPlayerData && itemPlayerData->canSpawn; }

    // --- State (for the board's views and tests) ---
    bool IsAutoRoutineRunning() const { return isAutoRoutineRunning; }
    const std::vector<engine::Ref<Cell>>& AvailableCells() const { return availableCells; }
    spawners::AutomaticSourceSpawner* spawner() const { return itemSpawnAI.get(); }

protected:
    std::unique_ptr<ChargedSourcePlayerData> MakeRecord() const override;
    void BuildSpawner() override;
    void OnCreated() override;
    void OnLoadedCharged() override;
    // An automatic source returns to stack 1 only when it is loaded while charged.
    bool ResetsStackAtCooldownEnd() const override { return false; }
    std::function<void()> ClockHiddenAction() override;
    // A spawn of its own may start the cooldown while another item is selected: the panel is left alone.
    void ShowCooldownStart() override;

private:
    engine::Routine AutoGenerateItemRoutine();
    const data::AutomaticSourceDataSO* automaticAsset() const;

    std::unique_ptr<spawners::AutomaticSourceSpawner> itemSpawnAI;
    std::vector<engine::Ref<Cell>> availableCells;
    bool isAutoRoutineRunning = false;
    // Counts the routines started and dropped, so that a stopped routine whose frame goes later never
    // clears the mark of the one started after it.
    uint64_t autoRoutineGeneration = 0;
};

}  // namespace dunmere::board::sources
