// The board's tutorial steps. Each finds its cells when it activates, then switches on its pieces:
//   MergeTutorialStep              the player drags one item onto an equal one; ends once either cell
//                                  has emptied (the merge happened)
//   MoveItemToStorageTutorialStep  with the board full, an item goes onto the storage button; ends once
//                                  the board has an empty cell
//   TapTutorialStep                one cell is pointed at; its click action ends it
// End checks run a moment after the drag on the highlight ended, once the board has applied the drop.
#pragma once

#include <vector>

#include "board/BoardIds.hpp"
#include "board/BoardItemHandler.hpp"
#include "engine/Object.hpp"
#include "tutorial/BaseTutorialStep.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::board {
class Cell;
}

namespace dunmere::tutorial {

// The seconds an end check waits for the board to apply a drop.
inline constexpr double DROP_SETTLE_SECONDS = 0.01;

// The board cell of an id, or none (no board, or not one of its cells).
board::Cell* BoardCell(board::CellId id);
// The board screen's storage button, or none while the board is not up.
engine::GameObject* BoardStorageButton();

class MergeTutorialStep : public BaseTutorialStep {
public:
    // --- Scene data ---
    bool isReverseMerge = false;
    bool isDynamicFindCell = false;
    board::ItemFindMap findItem;
    board::ItemId itemId;
    board::CellId firstCellId, secondCellId;  // the cells used when nothing is found
    engine::Vec2 handOffset{};

    board::Cell* FirstCell() const;
    board::Cell* SecondCell() const;
    board::ItemId SecondItemId() const { return secondItemId_; }

    // The first pair in board order (reversed on request): a first item of the wanted id or kind, not of
    // a chain's last tier and not wanted by an order, and another item of its id of the second kind.
    static bool FindPair(const std::vector<board::Cell*>& cells, bool reverse, board::ItemId itemId,
                         board::ItemFindMap findItem, board::Cell*& first, board::Cell*& second);

    void ActiveStepData() override;

private:
    void CheckMerged();
    engine::Ref<board::Cell> firstCell_, secondCell_;
    board::ItemId secondItemId_;
};

class MoveItemToStorageTutorialStep : public BaseTutorialStep {
public:
    // --- Scene data ---
    board::CellId backupCellId;
    std::vector<board::ItemType> itemTypes;  // wanted kinds, in preference order
    engine::Vec2 handOffset{};

    board::Cell* NonEmptyCell() const;
    void ActiveStepData() override;

private:
    void CheckStored();
    engine::Ref<board::Cell> nonEmptyCell_;
};

class TapTutorialStep : public BaseTutorialStep {
public:
    // --- Scene data ---
    board::CellId highlightedCellId;
    bool isFindCellByItemId = false;
    board::ItemId itemId;
    bool isFindCellByType = false;
    board::ItemType itemType = board::ItemType::None;

    // The cell pointed at; none when a search found nothing.
    board::Cell* HighlightedCell() const;
    void ActiveStepData() override;

private:
    engine::Ref<board::Cell> highlightedCell_;
};

}  // namespace dunmere::tutorial
