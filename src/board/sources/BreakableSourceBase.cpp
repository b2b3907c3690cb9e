/*
 * Carries a breakable source from creation or load through its taps to its break. Both ways in set
 * the asset, then the record, then the spawner, which is built from the two. A tap goes through
 * SpawnItem, which checks and asks for energy, and OnItemSpawn, which places the item and calls
 * Break when the supply has run out. Since the energy callback and the routine can run later, they
 * test their state again before acting.
 */
#include "board/sources/BreakableSourceBase.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/sources/KeptAsset.hpp"
#include "board/sources/SourceServices.hpp"
#include "data/BreakableSourceDataSO.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::sources {

namespace {
constexpr int ENERGY_PER_TAP = 1;
}

ItemId BreakableSourceBase::itemId() const { return itemDataSO ? itemDataSO->itemId : ItemId{}; }

bool BreakableSourceBase::CanItemMerge() const { return itemDataSO && !itemDataSO->isMaxItem; }

const data::BaseItemDataSO* BreakableSourceBase::baseItemDataSO() const { return itemDataSO; }

void BreakableSourceBase::OnInit(const data::BaseItemDataSO& asset) {
    itemDataSO = KeepAssetAs(asset, ownAsset_, "breakable source");
    SetInitialPlayerData();
    SetSprite();
    BuildSpawner();
    services::AddToDiscovery(itemDataSO->itemId);
}

bool BreakableSourceBase::OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) {
    itemDataSO = KeepAssetAs(asset, ownAsset_, "breakable source");
    // Text that is not a record ends the load before a spawner is built, as BuildSpawner
    // dereferences the record.
    if (!ReadPlayerData(text)) return false;
    SetSprite();
    BuildSpawner();
    // The supply is asked of the spawner, so this test is valid only after BuildSpawner.
    if (!CanSpawnItem()) {
        spdlog::warn("breakable source {}_{} was saved with nothing left to give; it breaks", itemId().categoryId,
                     itemId().tier);
        StartRoutine(BreakOncePlaced());
    }
    return true;
}

void BreakableSourceBase::ResetItemData() {
    // Routines stop first, so a pending BreakOncePlaced cannot act on a reset item. The spawner
    // goes before the asset it was built from.
    StopAllRoutines();
    DropSpawner();
    itemDataSO = nullptr;
    ownAsset_.reset();
}

engine::Routine BreakableSourceBase::BreakOncePlaced() {
    // The load has not put the source into a cell yet, and Break needs one to empty and to drop
    // into. A source still without a cell a frame later is left unbroken.
    co_await engine::NextFrame{};
    if (baseItemPlayerData() && MyCell()) Break();
}

// --- Taps -----------------------------------------------------------------------------------------------

void BreakableSourceBase::SpawnItem() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    if (!own || !board || !baseItemPlayerData()) return;
    // With an empty supply the tap breaks the source before a cell is sought or energy asked for.
    if (!CanSpawnItem()) return Break();
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    OnHapticFeedback();
    // Before any energy is spent: an item that cannot be made gives nothing and costs nothing.
    if (!CanMakeNextItem()) return;
    // The callback may run after this call, when source or cell is gone or the cell has been
    // filled. Hence the Refs and the repeated checks, which keep it from placing an item over
    // another.
    const engine::Ref<Cell> targetRef(target);
    services::SpendEnergy(ENERGY_PER_TAP, [ref = engine::Ref<BreakableSourceBase>(this), targetRef] {
        BreakableSourceBase* source = ref.Get();
        Cell* cell = targetRef.Get();
        if (!source || !cell || !cell->IsEmpty() || !source->baseItemPlayerData()) return;
        services::ResourceSink(frame::CurrencyConstants::ENERGY_ID, ENERGY_PER_TAP, "Core", "Item Spawn");
        source->OnItemSpawn(*cell);
    });
}

bool BreakableSourceBase::OnItemSpawn(Cell& cell) {
    BaseItem* item = TakeNextItem();
    if (!item) return false;
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ItemDrop);
    cell.SetItemData(*item);
    services::PlaySpawnFromSourceAnimation(*item);
    // Saved while the source still stands, with the new item in its cell; Break saves again once
    // the source's own cell is empty.
    SavePlayerData();
    if (!CanSpawnItem()) Break();
    return true;
}

// --- Breaking -------------------------------------------------------------------------------------------

void BreakableSourceBase::Break() {
    if (auto* animations = animation::ItemAnimationHandler::Instance()) animations->PlayBreakablePS(*this);
    board::services::ResetSelectionFrame(true);
    // Cell, drop flag and drop id are copied out first, because ResetCell parts the source from
    // its cell and SelfDestroy may take the asset away. Nothing below SelfDestroy reads a member.
    const engine::Ref<Cell> cell(MyCell());
    const bool drops = itemDataSO && itemDataSO->canDropItem;
    const ItemId dropItemId = itemDataSO ? itemDataSO->dropItemId : ItemId{};
    ResetCell();
    board::services::SavePlayerData();
    SelfDestroy();
    if (drops && cell) DropItemAfterBreakSource(*cell.Get(), dropItemId);
}

void BreakableSourceBase::DropItemAfterBreakSource(Cell& cell, ItemId dropItemId) {
    auto* factory = ItemFactory::Instance();
    BaseItem* item = factory ? factory->GenerateItemAtSpecificPosition(dropItemId, cell.transform()) : nullptr;
    // The cell just stays empty then, which Break has already saved.
    if (!item) {
        spdlog::error("breakable source: its drop item {}_{} cannot be made", dropItemId.categoryId, dropItemId.tier);
        return;
    }
    cell.SetItemData(*item);
    services::PlaySpawnFromSourceAnimation(*item);
    board::services::SavePlayerData();
}

}  // namespace dunmere::board::sources
