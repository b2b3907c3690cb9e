/*
 * Turns taps on a source into items on the board. A tap takes the free path while extra taps
 * remain, otherwise the paid one, which spends energy and a charge and may start the refill or the
 * cooldown of the base class. Both paths check for an empty cell and a makeable item first, then
 * meet in OnItemSpawn, which places the item and updates the record. Boosters reach the same
 * record through the ISourceItem methods.
 */
#include "board/sources/SimpleSourceItem.hpp"

#include <algorithm>
#include <limits>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/spawners/MakeableNextItem.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::sources {

using frame::TimeManager;

namespace {
// Seconds between loading a charged source and crediting the charges it regained while away.
constexpr double REFILL_CATCH_UP_DELAY = 0.1;
// Used both for the energy spent and for the amount reported as a resource sink, so the two stay
// equal.
constexpr int ENERGY_PER_TAP = 1;
}  // namespace

// --- The kind's part ------------------------------------------------------------------------------------

std::unique_ptr<ChargedSourcePlayerData> SimpleSourceItem::MakeRecord() const {
    return std::make_unique<SimpleSourcePlayerData>();
}

void SimpleSourceItem::BuildSpawner() {
    itemSpawnAI = std::make_unique<spawners::SimpleSourceItemSpawner>(*itemDataSO, *record());
}

void SimpleSourceItem::OnLoadedCharged() {
    // Runs ahead of the catch-up, which limits the charges to the count of the stack then current.
    ResetStackDataIfNeeded();
    StartRoutine(After(REFILL_CATCH_UP_DELAY, &ChargedSourceItem::CheckForRefillItems));
}

void SimpleSourceItem::RepairOwnMembers() {
    // Only the lower bound matters here: a negative count becomes 0, and there is no cap above.
    RepairMember("tapPlusCount", record()->tapPlusCount, 0, std::numeric_limits<int32_t>::max());
}

void SimpleSourceItem::ResetItemData() {
    ChargedSourceItem::ResetItemData();
    // The spawner was built from the record and asset that the base call drops; the spawn methods
    // treat a null spawner as nothing to give.
    itemSpawnAI.reset();
}

// --- Taps ---------------------------------------------------------------------------------------------

void SimpleSourceItem::OnPointerSecondClick() {
    if (!itemPlayerData) return;
    // Extra taps come first, so they work during a cooldown and are used before energy or charges.
    if (record()->tapPlusCount > 0) return SpawnExtraItem();
    if (itemPlayerData->canSpawn) return SpawnItem();
    board::services::HeavyHaptic();
    services::PlayTextAnimation("Recharging!", transform().position());
}

void SimpleSourceItem::SpawnItem() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    if (!own || !board || !itemSpawnAI) return;
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    // Before any energy or charge is spent: a bag entry that cannot be made gives nothing and costs nothing.
    if (!spawners::MakeableNextItem(*itemSpawnAI, itemId())) return;
    // A cut cooldown is spawnable before its tick has refilled the charges; the tap ends it first, so it
    // spends a charge of the new stack instead of starting another cooldown.
    if (itemPlayerData->itemSpawnRemain <= 0 && !(TimeManager::Now() < itemPlayerData->cooldownEndTime)) FinishCoolDown();
    const engine::Ref<Cell> targetRef(target);
    services::SpendEnergy(ENERGY_PER_TAP, [this, targetRef] {
        Cell* cell = targetRef.Get();
        // Checked again because the board may have changed by the time the energy is spent: the
        // cell can be gone or filled, or the source reset.
        if (!cell || !cell->IsEmpty() || !itemPlayerData) return;
        services::ResourceSink(frame::CurrencyConstants::ENERGY_ID, ENERGY_PER_TAP, "Core", "Item Spawn");
        if (!OnItemSpawn(*cell, false)) return;
        // The refill starts before the cooldown check because StartCooldown stops it; in the
        // reverse order it would run on through the cooldown.
        StartStackRefill();
        if (CanStartCooldown()) StartCooldown();
        // Also stores the new stack index and cooldown end, which StartCooldown sets after its own
        // save.
        SavePlayerData();
    });
}

// Spends no energy and starts neither refill nor cooldown. It relies on OnPointerSecondClick
// having checked the record.
void SimpleSourceItem::SpawnExtraItem() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    if (!own || !board || !itemSpawnAI) return;
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    if (!spawners::MakeableNextItem(*itemSpawnAI, itemId())) return;
    if (OnItemSpawn(*target, true)) SavePlayerData();
}

// Returns false before touching the record or the cell when no item could be taken, so callers
// skip their follow-up steps.
bool SimpleSourceItem::OnItemSpawn(Cell& cell, bool isTapPlusActive) {
    BaseItem* item = itemSpawnAI ? spawners::TakeNextItem(*itemSpawnAI, transform()) : nullptr;
    if (!item) return false;
    const board::ItemId next = item->itemId();
    record()->OnItemSpawn(next, isTapPlusActive);
    cell.SetItemData(*item);
    ShowToast(next, cell.transform().position());
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ItemDrop);
    OnHapticFeedback();
    services::PlaySpawnFromSourceAnimation(*item);
    return true;
}

void SimpleSourceItem::ShowToast(board::ItemId spawnedId, engine::Vec3 position) {
    if (auto* board = BoardManager::Instance()) board->ShowToastMessage(spawnedId.tier, position);
}

// --- ISourceItem -----------------------------------------------------------------------------------------

void SimpleSourceItem::ReduceCoolDown(int seconds) {
    if (!itemPlayerData) return;
    const DateTime now = TimeManager::Now();
    if (!(now < itemPlayerData->cooldownEndTime)) return;
    // With 90 seconds left, a cut of 60 leaves 30 and the cooldown goes on; a cut of 120 leaves
    // -30 and opens the source.
    itemPlayerData->cooldownEndTime = AddSeconds(itemPlayerData->cooldownEndTime, -int64_t(seconds));
    remainingTime = itemPlayerData->cooldownEndTime - now;
    if (RemainingSeconds() <= 0) {
        // This only allows tapping. The charges, stack reset and clock wait for FinishCoolDown,
        // called by the next tick or by a tap that comes first.
        SetCanSpawn(true);
        if (services::IsSelectedItem(*this)) services::ShowItemInfo(*this);
    }
    SavePlayerData();
}

int SimpleSourceItem::GetRemainingTime() const {
    // Narrowed from 64 bits by clamping, so a huge span can't wrap around; a cut past the end
    // reads as negative.
    return static_cast<int>(std::clamp<int64_t>(RemainingSeconds(), std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void SimpleSourceItem::AddTapCount(int taps) {
    if (!itemPlayerData) return;
    record()->tapPlusCount += taps;
    SavePlayerData();
}

}  // namespace dunmere::board::sources
