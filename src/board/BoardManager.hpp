// BoardManager owns the board's cells and the board's saved state: it builds the cell map and the cell
// searches when the board scene loads, rebuilds every item from the saved board in its first frame (or
// starts from the start layout), and offers the empty-cell searches, the merge result, the boxes next
// to a merge, the merge listeners and the board's toasts.
//
// Life cycle:
//   Awake (creation, once per board scene load)   cell map, searches, then the saved board is loaded
//                                                 (the first start takes the start layout and saves)
//                                                 and checked
//   Start (first frame)                           every cell loads its item, in cells order (items of
//                                                 the start layout count as discovered, but for boxes
//                                                 and hero chests)
//   OnDestroy (the board scene unloads)           a pending sale or deletion is committed; the extra-item
//                                                 merge listener is dropped
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/Cell.hpp"
#include "board/CellSearch.hpp"
#include "engine/Event.hpp"
#include "engine/Math.hpp"
#include "frame/Manager.hpp"

namespace dunmere::data {
class BaseItemDataSO;
class DefaultGridData;
}  // namespace dunmere::data
namespace dunmere::frame {
struct BoardPlayerData;
struct CellData;
struct CellPlayerData;
}
namespace dunmere::frame::ui {
enum class StyleType;
}

namespace dunmere::board {

class BoardManager : public frame::SerializedManager<BoardManager> {
public:
    struct GridToastMessage {
        frame::ui::StyleType styleType{};
        std::string message;
    };
    using MergeAction = std::function<void(const data::BaseItemDataSO&, Cell&)>;

    BoardManager();
    ~BoardManager() override;

    // --- Scene data ------------------------------------------------------------------------------
    engine::Ref<engine::Transform> boardTopTransform, boardBottomTransform;
    // Owned by the scene's builder; must outlive the manager.
    const data::DefaultGridData* defaultGridData = nullptr;
    // The item kinds whose merge may add an extra item.
    std::vector<ItemType> extraItemSpawnTypes;
    // Every cell; this order is the order of the plain empty-cell search and of the board set-up.
    std::vector<Cell*> cells;
    // The toast shown when an item of a tier is produced.
    std::map<int32_t, GridToastMessage> toastMessage;

    // --- Queries ---------------------------------------------------------------------------------
    const std::vector<Cell*>& Cells() const { return cells; }
    Cell* GetCell(CellId id) const;
    // The first empty cell in cells order; none when every cell holds an item.
    Cell* TryToGetEmptyCell() const;
    std::vector<Cell*> GetEmptyCells() const;
    // The nearest empty cell around a cell along the square spiral; none when the walk finds none.
    Cell* TryToGetSpiralEmptyCell(CellId cellId);
    // The first spiral ring around the cell: up to eight cells.
    std::vector<Cell*> GetSpecificCellLocationSpiralCell(CellId cellId);
    SpiralAlgo& spiralAlgo() { return *spiralAlgo_; }
    NearByCellAlgo& nearByCellAlgo() { return *nearByCellAlgo_; }
    // The saved board: the record inside the player data, found anew at each use (the player data may be
    // replaced while the board is loaded); a player data without one gets an empty saved board.
    frame::BoardPlayerData& boardData() const;
    // The saved record of a cell: the first record of the saved board with the cell's id. A cell that the
    // saved board does not know (the player data was replaced meanwhile) gets a fresh empty record,
    // appended without a save. The reference holds only until the saved board changes.
    frame::CellPlayerData& GetCellPlayerData(CellId cellId) const;

    // --- Merges ------------------------------------------------------------------------------------
    // Makes the merge result in the target cell (saves) and plays the merge effect. Returns the new item,
    // or none when the factory could not make one.
    BaseItem* SpawnItemOnMerge(ItemId itemId, Cell& cell);
    // Opens the boxes next to the cell that can open.
    void CheckForOpenBox(Cell& cell);
    // A listener is taken once; listeners are called in registration order.
    void RegisterOnItemMergeAction(const engine::Object* owner, const std::string& key, MergeAction action);
    void UnRegisterOnItemMergeAction(const engine::Object* owner, const std::string& key);
    void OnItemMerge(const data::BaseItemDataSO& baseItemDataSO, Cell& cell);

    // --- Feedback ----------------------------------------------------------------------------------
    // The toast of a tier, if the table has one.
    void ShowToastMessage(int32_t itemTier, engine::Vec3 position);
    // Storage tutorial from level 5, then the sound, the "Board Full!" toast and a heavy pulse.
    void ShowBoardFullAnimation(engine::Vec3 position);

    // Saves the board (the record is the player data's own) and the whole player data.
    void SaveData();

protected:
    void OnManagerAwake() override;
    void Start() override;
    void OnManagerDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void InitCellDict();
    void InitAlgo();
    void LoadData();
    void CreateNewPlayerData();
    // Logs what of the saved board no cell will load: records that do not read, second records of one
    // cell, and a saved board none of whose records names a cell of this board.
    void CheckSavedBoard() const;
    // The record of the cell with that id, or none.
    frame::CellData* FindCellData(CellId cellId) const;
    void InitBoard();
    void SpawnExtraItemOnMerge(const data::BaseItemDataSO& mergedItemDataSO, Cell& mergedItemCell);

    CellMap cellsDict_;
    std::unique_ptr<SpiralAlgo> spiralAlgo_;
    std::unique_ptr<NearByCellAlgo> nearByCellAlgo_;
    engine::Event<const data::BaseItemDataSO&, Cell&> onItemMergeActions_;
    // This load made the board from the start layout: its items enter the collection as they load.
    bool startsFromLayout_ = false;
};

}  // namespace dunmere::board
