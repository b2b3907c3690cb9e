/*
 * Runs a charged source that spawns both on its own timer and on a tap. Placement builds the ring
 * of cells, the routine wakes once per interval, and both it and the tap end in SpawnItem, which
 * finds a cell, takes an item, then handles refill, cooldown and save. A running mark and a
 * generation number, shared by the routine and ResetItemData, keep it to one routine per source.
 * The record and asset must be set before the spawner is built.
 */
#include "board/sources/AutomaticSourceItem.hpp"

#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/spawners/MakeableNextItem.hpp"
#include "data/AutomaticSourceDataSO.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::board::sources {

namespace {
constexpr double REFILL_CATCH_UP_DELAY = 0.01;
// The interval of a source whose catalogue entry was not read as an automatic source's.
constexpr float FALLBACK_INTERVAL = 1;
}  // namespace

// --- The kind's part ------------------------------------------------------------------------------------

std::unique_ptr<ChargedSourcePlayerData> AutomaticSourceItem::MakeRecord() const {
    return std::make_unique<AutoSpawnItemSourcePlayerData>();
}

void AutomaticSourceItem::BuildSpawner() {
    // Asset and record are dereferenced unchecked here, so both must exist before the call.
    itemSpawnAI = std::make_unique<spawners::AutomaticSourceSpawner>(*itemDataSO, *itemPlayerData);
}

void AutomaticSourceItem::OnCreated() { AutoGenerateItem(); }

void AutomaticSourceItem::OnLoadedCharged() {
    AutoGenerateItem();
    ResetStackDataIfNeeded();
    // The refill check is put off by a short delay, so it runs after the stack reset above and not
    // within the load.
    StartRoutine(After(REFILL_CATCH_UP_DELAY, &ChargedSourceItem::CheckForRefillItems));
}

std::function<void()> AutomaticSourceItem::ClockHiddenAction() {
    // The action can run after the source is gone or reset, so it holds a Ref and tests both the
    // object and its record.
    return [ref = engine::Ref<AutomaticSourceItem>(this)] {
        if (auto* source = ref.Get(); source && source->itemPlayerData) source->AutoGenerateItem();
    };
}

void AutomaticSourceItem::ShowCooldownStart() {
    if (services::IsSelectedItem(*this)) SetInfo();
}

void AutomaticSourceItem::ResetItemData() {
    ChargedSourceItem::ResetItemData();
    // The routine is stopped now; its frame goes only at the world's next sweep.
    ++autoRoutineGeneration;
    // Cleared by hand, because the old frame no longer does it: a routine started as generation 1
    // finds 2 when its frame goes and leaves the mark alone.
    isAutoRoutineRunning = false;
    itemSpawnAI.reset();
    availableCells.clear();
}

const data::AutomaticSourceDataSO* AutomaticSourceItem::automaticAsset() const {
    // Gives null for an asset of another type as well as for none; GetTimeIntervalToAutoSpawnItem
    // then falls back to an interval of 1.
    return dynamic_cast<const data::AutomaticSourceDataSO*>(itemDataSO);
}

float AutomaticSourceItem::GetTimeIntervalToAutoSpawnItem() const {
    const auto* asset = automaticAsset();
    return asset ? asset->defaultCooldownTime : FALLBACK_INTERVAL;
}

// --- Placement ------------------------------------------------------------------------------------------

void AutomaticSourceItem::SetCell(Cell* cell) {
    // The base call comes first, since the ring is built around MyCell.
    BaseItem::SetCell(cell);
    SetSpiralCell();
}

void AutomaticSourceItem::SetSpiralCell() {
    // Emptied before the checks, so a source without a cell or board keeps no ring from its former
    // place and finds no cell for an automatic spawn.
    availableCells.clear();
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    if (!own || !board) return;
    for (Cell* cell : board->GetSpecificCellLocationSpiralCell(own->cellId)) availableCells.emplace_back(cell);
}

// --- Spawning -------------------------------------------------------------------------------------------

void AutomaticSourceItem::OnPointerSecondClick() {
    if (!itemPlayerData) return;
    if (itemPlayerData->canSpawn) return SpawnItem(false);
    services::PlayTextAnimation("Recharging!", transform().position());
}

Cell* AutomaticSourceItem::GetAvailableCell(bool isAutoSpawn) const {
    if (!isAutoSpawn) {
        Cell* own = MyCell();
        auto* board = BoardManager::Instance();
        return own && board ? board->TryToGetSpiralEmptyCell(own->cellId) : nullptr;
    }
    // The ring is fixed at placement, but whether a cell is empty is asked anew at each call; a
    // Ref whose cell is gone is passed over.
    for (const auto& ref : availableCells)
        if (Cell* cell = ref.Get(); cell && cell->IsEmpty()) return cell;
    return nullptr;
}

void AutomaticSourceItem::SpawnItem(bool isAutoSpawn) {
    Cell* own = MyCell();
    if (!own || !itemPlayerData || !itemSpawnAI) return;
    Cell* target = GetAvailableCell(isAutoSpawn);
    if (!target) {
        auto* board = BoardManager::Instance();
        // Only a tap gets the board-full feedback; the routine stays silent on a full ring.
        if (!isAutoSpawn && board) board->ShowBoardFullAnimation(own->transform().position());
        return;
    }
    // Before any charge is spent: a bag entry that cannot be made gives nothing and costs nothing.
    if (!spawners::MakeableNextItem(*itemSpawnAI, itemId())) return;
    if (!OnItemSpawn(*target)) return;
    // OnItemSpawn has brought the record up to date, so refill and cooldown are judged on the
    // state after this item. The save comes last and covers the item and whatever these two steps
    // changed.
    StartStackRefill();
    if (CanStartCooldown()) StartCooldown();
    SavePlayerData();
}

// Uses itemPlayerData unchecked once an item is made, so a caller must have tested it, as
// SpawnItem does.
bool AutomaticSourceItem::OnItemSpawn(Cell& cell) {
    BaseItem* item = itemSpawnAI ? spawners::TakeNextItem(*itemSpawnAI, transform()) : nullptr;
    if (!item) return false;
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ItemDrop);
    itemPlayerData->OnItemSpawn(item->itemId());
    cell.SetItemData(*item);
    services::PlaySpawnFromSourceAnimation(*item);
    return true;
}

// --- The automatic routine ------------------------------------------------------------------------------

void AutomaticSourceItem::AutoGenerateItem() {
    if (isAutoRoutineRunning || !itemPlayerData) return;
    StartRoutine(AutoGenerateItemRoutine());
}

engine::Routine AutomaticSourceItem::AutoGenerateItemRoutine() {
    // The routine ends when it is stopped (the source leaves the board or its object is switched off):
    // its frame then goes, and with it the mark that one runs, unless a later routine holds it.
    struct Running {
        engine::Ref<AutomaticSourceItem> source;
        uint64_t generation;
        ~Running() {
            // The generation tells whether the mark is still this routine's own: if routine 3 is
            // stopped and 4 has started before the frame of 3 goes, 3 differs from 4 and the mark
            // stays set.
            if (auto* item = source.Get(); item && item->autoRoutineGeneration == generation)
                item->isAutoRoutineRunning = false;
        }
    } running{this, ++autoRoutineGeneration};
    isAutoRoutineRunning = true;
    // Read once, so the routine keeps this interval until it is started again.
    const double interval = GetTimeIntervalToAutoSpawnItem();
    for (;;) {
        // The wait comes first, so the first item appears one interval after the start. A skipped
        // turn also comes back here and costs a whole interval, not a retry on the next frame.
        co_await engine::WaitSeconds{interval};
        if (!itemPlayerData || services::IsTutorialRunning()) continue;
        if (CanSpawnItem() && GetAvailableCell(true)) SpawnItem(true);
    }
}

}  // namespace dunmere::board::sources
