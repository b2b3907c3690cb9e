/*
 * Loads the saved board into live cells and carries out what a merge sets off. Creation indexes
 * the cells by id, builds the two searches over that index and fills the player data from the
 * start layout if it holds no board; the first frame then gives each cell its record and looks at
 * the item that came of it. Records stay in the player data and are looked up by cell id at each
 * use. A merge makes its result through SpawnItemOnMerge, while OnItemMerge calls the listeners,
 * among them the one that adds an extra item.
 */
#include "board/BoardManager.hpp"

#include <algorithm>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "board/BoardItemHandler.hpp"
#include "board/BoardServices.hpp"
#include "board/ItemFactory.hpp"
#include "board/items/ItemKindServices.hpp"
#include "data/BaseItemDataSO.hpp"
#include "data/DefaultGridData.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "frame/PlayerData.hpp"
#include "platform/JsonParse.hpp"
#include "board/IBoxItem.hpp"

namespace dunmere::board {

namespace {
constexpr const char* EXTRA_ITEM_LISTENER = "SpawnExtraItemOnMerge";
constexpr float TOAST_SECONDS = 0.5f;
constexpr int STORAGE_TUTORIAL_LEVEL = 5;
// Travels as a plain int that services::ShowToast casts to frame::ui::StyleType, so it has to
// follow that enum's numbering.
constexpr int BROWN_BORDER_STYLE = 5;

void TryOpenBox(BaseItem& item) {
    if (auto* box = dynamic_cast<IBoxItem*>(&item); box && box->CanOpen()) box->OpenBox();
}

// The start layout's items come as a saved board, so none of them was made here; the player sees them
// from the first start all the same. A box's item stays unseen until the box opens, and a hero's chest
// is left to the hero collection, whose hero is met when a chest of its is made.
void DiscoverFromStartLayout(const BaseItem& item) {
    if (dynamic_cast<const IBoxItem*>(&item)) return;
    if (item.itemType() == ItemType::HeroChestItem || item.itemType() == ItemType::BuildingHeroChest) return;
    items::services::AddToDiscovery(item.itemId());
}
}  // namespace

BoardManager::BoardManager() = default;
BoardManager::~BoardManager() = default;

// --- Creation and load ---------------------------------------------------------------------------

void BoardManager::OnManagerAwake() {
    InitCellDict();
    InitAlgo();
    LoadData();
}

void BoardManager::InitCellDict() {
    cellsDict_.clear();
    for (Cell* cell : cells) {
        if (!cell) continue;
        // emplace leaves an existing entry alone, so GetCell keeps answering with the first cell
        // of an id. The cells list itself is not changed.
        if (!cellsDict_.emplace(cell->cellId, cell).second)
            spdlog::error("board: two cells have the id ({}, {}); the second is left out", cell->cellId.row,
                          cell->cellId.column);
    }
}

void BoardManager::InitAlgo() {
    const int rows = defaultGridData ? defaultGridData->Row() : 0;
    const int columns = defaultGridData ? defaultGridData->Column() : 0;
    // Runs after InitCellDict so that the searches are given a filled map. Without grid data they
    // are still made, with 0 rows and 0 columns, because the accessors dereference these pointers
    // unchecked.
    spiralAlgo_ = std::make_unique<SpiralAlgo>(cellsDict_, rows, columns);
    nearByCellAlgo_ = std::make_unique<NearByCellAlgo>(cellsDict_, rows, columns);
}

void BoardManager::LoadData() {
    // Noted before CreateNewPlayerData fills the record; afterwards a first start and a loaded
    // board would look the same.
    startsFromLayout_ = !services::Gameplay().boardPlayerData;
    if (startsFromLayout_) CreateNewPlayerData();
    CheckSavedBoard();
}

void BoardManager::CreateNewPlayerData() {
    auto& gameplay = services::Gameplay();
    if (defaultGridData) services::AddRewardsToRewardStack(defaultGridData->DefaultRewardStackData());
    frame::BoardPlayerData start;
    const std::string& layout = defaultGridData ? defaultGridData->GridData() : std::string();
    // Text that does not parse becomes a null value, so it fails the is_object test below and ends
    // in the same branch as JSON of another shape, such as an array.
    auto j = platform::ParseJson(layout).value_or(platform::Json());
    if (j.is_object()) {
        try {
            j.get_to(start);
        } catch (const nlohmann::json::exception& e) {
            spdlog::error("board: the start layout is not a saved board ({}); the board starts empty", e.what());
            // get_to may have filled part of the record before it threw; the reset drops that
            // half-read board.
            start = {};
        }
    } else {
        spdlog::error("board: the start layout is not JSON; the board starts empty");
    }
    // Stored even when the layout could not be read: a later load that finds a board here does not
    // add the start rewards a second time.
    gameplay.boardPlayerData = std::move(start);
    SaveData();
}

void BoardManager::CheckSavedBoard() const {
    const auto& records = boardData().gridData;
    std::unordered_set<CellId> seen;
    for (const auto& record : records) {
        if (record.unreadRecord) {
            spdlog::warn("board: a saved cell record does not read (its cell id must be two whole numbers); it is "
                         "kept as it is and loads nothing: {}",
                         record.unreadRecord->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            continue;
        }
        // insert reports false for an id already seen. The first record counts because
        // FindCellData walks the list from the front and stops at its first match.
        if (!seen.insert(record.cellId).second)
            spdlog::error("board: the saved board names cell ({}, {}) twice; the first record counts",
                          record.cellId.row, record.cellId.column);
    }
    if (records.empty() || cellsDict_.empty()) return;
    // One match is enough: if a single record names a cell of this board, the error below is not
    // logged, however many others name cells outside it.
    const bool anyOnBoard =
        std::any_of(seen.begin(), seen.end(), [this](const CellId& id) { return cellsDict_.count(id) > 0; });
    if (!anyOnBoard)
        spdlog::error("board: none of the saved board's {} cell records names a cell of this {} x {} board; they are "
                      "kept and every cell starts empty",
                      records.size(), defaultGridData ? defaultGridData->Row() : 0,
                      defaultGridData ? defaultGridData->Column() : 0);
}

frame::BoardPlayerData& BoardManager::boardData() const {
    auto& saved = services::Gameplay().boardPlayerData;
    if (!saved) saved.emplace();
    return *saved;
}

frame::CellData* BoardManager::FindCellData(CellId cellId) const {
    for (auto& record : boardData().gridData)
        if (!record.unreadRecord && record.cellId == cellId) return &record;
    return nullptr;
}

frame::CellPlayerData& BoardManager::GetCellPlayerData(CellId cellId) const {
    if (frame::CellData* record = FindCellData(cellId)) return record->data;
    auto& records = boardData().gridData;
    // The empty last field marks the record as readable; FindCellData passes over records that
    // have unreadRecord set, so without it the next lookup would append another one.
    records.push_back(frame::CellData{cellId, frame::CellPlayerData{}, std::nullopt});
    return records.back().data;
}

void BoardManager::SaveData() { services::SavePlayerData(); }

void BoardManager::Start() { InitBoard(); }

void BoardManager::InitBoard() {
    for (Cell* cell : cells) {
        if (!cell) continue;
        if (!FindCellData(cell->cellId)) {
            // A cell the saved board does not know starts empty and enters the saved board at once.
            GetCellPlayerData(cell->cellId);
            // Saves once for each cell that had no record: a 9 by 7 board that starts empty saves
            // 63 times in this loop.
            SaveData();
        }
        cell->Init(GetCellPlayerData(cell->cellId));
        BaseItem* item = cell->baseItem();
        if (startsFromLayout_ && item) DiscoverFromStartLayout(*item);
        // A box on a level-locked cell gets its chance to open at load. Boxes on other cells wait
        // for a merge beside them, which reaches them through CheckForOpenBox.
        if (cell->canUnlockByLevel && item && item->itemType() == ItemType::BoxItem) TryOpenBox(*item);
    }
    startsFromLayout_ = false;
    RegisterOnItemMergeAction(this, EXTRA_ITEM_LISTENER,
                              [this](const data::BaseItemDataSO& asset, Cell& cell) { SpawnExtraItemOnMerge(asset, cell); });
}

void BoardManager::OnManagerDestroy() {
    // The extra-item listener captures this manager, so it must not stay callable once the manager
    // is gone.
    onItemMergeActions_.Clear();
    // Every item goes back to its pool; a pending sale is committed (its cell is already saved empty).
    if (auto* registry = BoardItemHandler::Instance()) registry->ReleaseBoard();
}

// --- Queries ---------------------------------------------------------------------------------------

Cell* BoardManager::GetCell(CellId id) const {
    auto it = cellsDict_.find(id);
    return it == cellsDict_.end() ? nullptr : it->second;
}

Cell* BoardManager::TryToGetEmptyCell() const {
    for (Cell* cell : cells)
        if (cell && cell->IsEmpty()) return cell;
    return nullptr;
}

std::vector<Cell*> BoardManager::GetEmptyCells() const {
    std::vector<Cell*> empty;
    for (Cell* cell : cells)
        if (cell && cell->IsEmpty()) empty.push_back(cell);
    return empty;
}

// Usable from creation on; until InitAlgo has run the search pointer is null.
Cell* BoardManager::TryToGetSpiralEmptyCell(CellId cellId) { return spiralAlgo_->TryGetEmptyCell(cellId); }

std::vector<Cell*> BoardManager::GetSpecificCellLocationSpiralCell(CellId cellId) {
    return spiralAlgo_->GetCellsByRound(cellId, 1);
}

// --- Merges ------------------------------------------------------------------------------------------

BaseItem* BoardManager::SpawnItemOnMerge(ItemId itemId, Cell& cell) {
    auto* factory = ItemFactory::Instance();
    BaseItem* item = factory ? factory->GenerateItemAtSpecificPosition(itemId, cell.transform()) : nullptr;
    // Leaves before SetItemData, so a failed creation does not touch the target cell.
    if (!item) return nullptr;
    cell.SetItemData(*item);
    services::PlayMergeAnimation(*item);
    return item;
}

void BoardManager::CheckForOpenBox(Cell& cell) {
    for (Cell* neighbour : nearByCellAlgo_->FindNearestCellList(cell)) {
        BaseItem* item = neighbour->baseItem();
        if (item && item->itemType() == ItemType::BoxItem) TryOpenBox(*item);
    }
}

void BoardManager::RegisterOnItemMergeAction(const engine::Object* owner, const std::string& key, MergeAction action) {
    onItemMergeActions_.Register(owner, key, std::move(action));
}

void BoardManager::UnRegisterOnItemMergeAction(const engine::Object* owner, const std::string& key) {
    onItemMergeActions_.Unregister(owner, key);
}

void BoardManager::OnItemMerge(const data::BaseItemDataSO& baseItemDataSO, Cell& cell) {
    onItemMergeActions_.Invoke(baseItemDataSO, cell);
}

// Adds the extra item of a merge if the asset allows one and its kind is listed in
// extraItemSpawnTypes. The item is made at the merged cell's position but belongs to the nearest
// empty cell, and the animation bridges the two. With no empty cell, no factory or no item made,
// the extra goes to the reward stack instead, so the player still gets it.
void BoardManager::SpawnExtraItemOnMerge(const data::BaseItemDataSO& mergedItemDataSO, Cell& mergedItemCell) {
    if (!mergedItemDataSO.canSpawnExtraItem) return;
    if (std::find(extraItemSpawnTypes.begin(), extraItemSpawnTypes.end(), mergedItemDataSO.Itemtype) ==
        extraItemSpawnTypes.end())
        return;
    const ItemId extra = mergedItemDataSO.extraItemId;
    auto* factory = ItemFactory::Instance();
    if (Cell* target = spiralAlgo_->TryGetEmptyCell(mergedItemCell.cellId); target && factory) {
        if (BaseItem* item = factory->GenerateItemAtSpecificPosition(extra, mergedItemCell.transform())) {
            target->SetItemData(*item);
            services::PlaySpawnFromSourceAnimation(*item);
            return;
        }
    }
    services::AddRewardToRewardStack(extra);
    services::UpdateRewardStackView();
}

// --- Feedback -----------------------------------------------------------------------------------------

void BoardManager::ShowToastMessage(int32_t itemTier, engine::Vec3 position) {
    auto it = toastMessage.find(itemTier);
    if (it == toastMessage.end()) return;
    services::ShowToast(it->second.message, static_cast<int>(it->second.styleType), position, TOAST_SECONDS);
}

void BoardManager::ShowBoardFullAnimation(engine::Vec3 position) {
    // Without level data DisplayedPlayerLevel answers 1, which is below 5, so the tutorial stays
    // off and only the sound, toast and pulse follow.
    if (services::DisplayedPlayerLevel() >= STORAGE_TUTORIAL_LEVEL) services::StartStorageTutorial();
    services::PlayBoardFullSound();
    services::ShowToast("Board Full!", BROWN_BORDER_STYLE, position, TOAST_SECONDS);
    services::HeavyHaptic();
}

}  // namespace dunmere::board
