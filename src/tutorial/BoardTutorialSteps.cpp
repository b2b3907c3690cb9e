/*
 * Finds the cells for each kind of board step on the live board, then hands over to the base
 * class, whose pieces read those cells as they switch on. The merge and storage steps also move
 * the hand between their two places and register a drag action with the view. After a drag, a
 * check delayed by DROP_SETTLE_SECONDS either ends the step or returns and leaves it running for
 * another try. The tap step has no check here.
 */
#include "tutorial/BoardTutorialSteps.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

namespace {
// A null cell is passed on as a null object, so callers need not test for one first.
ScreenRectSource FollowCell(board::Cell* cell) { return FollowObject(cell ? &cell->gameObject() : nullptr); }
}  // namespace

engine::GameObject* BoardStorageButton() {
    auto* registry = board::ui::GameplayUIManager::Instance();
    auto* screen = registry ? registry->GetView<board::ui::GamePlayView>() : nullptr;
    return screen ? screen->storage.Get() : nullptr;
}

board::Cell* BoardCell(board::CellId id) {
    auto* boardManager = board::BoardManager::Instance();
    return boardManager ? boardManager->GetCell(id) : nullptr;
}

// --- Merge ---------------------------------------------------------------------------------------------

board::Cell* MergeTutorialStep::FirstCell() const { return firstCell_.Get(); }
board::Cell* MergeTutorialStep::SecondCell() const { return secondCell_.Get(); }

bool MergeTutorialStep::FindPair(const std::vector<board::Cell*>& boardCells, bool reverse, board::ItemId wanted,
                                 board::ItemFindMap kinds, board::Cell*& first, board::Cell*& second) {
    first = second = nullptr;
    std::vector<board::Cell*> cells = boardCells;
    // Reversing a copy leaves the board's own order alone and affects both loops. With equal items
    // that all qualify in cells 0, 1 and 2, the forward search gives 0 and 1, the reversed one 2
    // and 1.
    if (reverse) std::reverse(cells.begin(), cells.end());
    for (board::Cell* cell : cells) {
        board::BaseItem* item = cell ? cell->baseItem() : nullptr;
        if (!item) continue;
        const data::BaseItemDataSO* asset = item->baseItemDataSO();
        if ((asset && asset->isMaxItem) || board::services::IsItemAvailableInOrder(item->itemId())) continue;
        // Either the wanted id or the first kind is enough here. The partner must match this
        // item's id and also be of the second kind, even when the first item was picked by id.
        if (!(item->itemId() == wanted) && item->itemType() != kinds.firstItemType) continue;
        // The partner search starts again from the beginning, so the second cell may come before
        // the first in board order.
        for (board::Cell* other : cells) {
            board::BaseItem* partner = other ? other->baseItem() : nullptr;
            if (!partner || partner == item || !(partner->itemId() == item->itemId()) ||
                partner->itemType() != kinds.secondItemType)
                continue;
            first = cell;
            second = other;
            return true;
        }
    }
    return false;
}

void MergeTutorialStep::ActiveStepData() {
    // The fixed cells are the fallback; a found pair replaces both together, so a found cell is
    // never mixed with a fixed one.
    firstCell_ = engine::Ref<board::Cell>(BoardCell(firstCellId));
    secondCell_ = engine::Ref<board::Cell>(BoardCell(secondCellId));
    if (isDynamicFindCell)
        if (auto* boardManager = board::BoardManager::Instance()) {
            board::Cell *first = nullptr, *second = nullptr;
            if (FindPair(boardManager->Cells(), isReverseMerge, itemId, findItem, first, second)) {
                firstCell_ = engine::Ref<board::Cell>(first);
                secondCell_ = engine::Ref<board::Cell>(second);
            }
        }
    // Nothing to merge there (the board changed since the content was made): the step would hold the
    // player forever, so it is over.
    board::Cell *first = FirstCell(), *second = SecondCell();
    // The same-cell test matters because one cell given twice would pass the id comparison with
    // itself.
    if (!first || !second || first == second || !first->baseItem() || !second->baseItem() ||
        !(first->baseItem()->itemId() == second->baseItem()->itemId())) {
        spdlog::warn("tutorial step {}: no pair to merge on the board; the step is skipped", stepId);
        // The base activation is not reached on this path, so no pieces go on and EndStep has none
        // to switch off.
        return RunLater(DROP_SETTLE_SECONDS, [this] { EndStep(); });
    }
    RunLater(DROP_SETTLE_SECONDS, [this] {
        board::Cell* second = SecondCell();
        if (second && second->baseItem()) secondItemId_ = second->baseItem()->itemId();
    });
    if (auto* view = TutorialView::Current()) {
        // The action runs when the drag ends, before the board has applied the drop, hence the
        // further wait before the cells are looked at.
        view->RegisterDragActions([this] { RunLater(DROP_SETTLE_SECONDS, [this] { CheckMerged(); }); });
        view->PlayHandMoveAnimation(FollowCell(FirstCell()), FollowCell(SecondCell()), handOffset);
    }
    BaseTutorialStep::ActiveStepData();
}

void MergeTutorialStep::CheckMerged() {
    board::Cell* first = FirstCell();
    board::Cell* second = SecondCell();
    // A cell that no longer exists counts as emptied, so the step ends instead of waiting on it.
    if (first && second && !first->IsEmpty() && !second->IsEmpty()) return;  // no merge: the player tries again
    if (auto* view = TutorialView::Current()) view->StopHandAnimation();
    EndStep();
}

// --- Move to storage -------------------------------------------------------------------------------------

board::Cell* MoveItemToStorageTutorialStep::NonEmptyCell() const { return nonEmptyCell_.Get(); }

void MoveItemToStorageTutorialStep::ActiveStepData() {
    nonEmptyCell_ = engine::Ref<board::Cell>(BoardCell(backupCellId));
    if (auto* registry = board::BoardItemHandler::Instance())
        for (board::ItemType type : itemTypes) {
            // The first kind with an item on a cell wins. With two kinds listed, the first absent
            // and the second in cell 7, cell 7 is taken; with neither placed, the backup cell
            // stays.
            board::BaseItem* item = registry->GetSpecialItem(type);
            if (board::Cell* cell = item ? item->MyCell() : nullptr) {
                nonEmptyCell_ = engine::Ref<board::Cell>(cell);
                break;
            }
        }
    if (auto* view = TutorialView::Current()) {
        view->RegisterDragActions([this] { RunLater(DROP_SETTLE_SECONDS, [this] { CheckStored(); }); });
        view->PlayHandMoveAnimation(FollowCell(NonEmptyCell()), FollowObject(BoardStorageButton()), handOffset);
    }
    BaseTutorialStep::ActiveStepData();
}

void MoveItemToStorageTutorialStep::CheckStored() {
    auto* boardManager = board::BoardManager::Instance();
    // Any empty cell on the board ends the step; which item was moved is not looked at. Without
    // one, the step goes on waiting for the next drag.
    if (!boardManager || !boardManager->TryToGetEmptyCell()) return;
    EndStep();
    // A step started from within EndStep activates a frame later at the earliest, so this does not
    // stop that step's hand.
    if (auto* view = TutorialView::Current()) view->StopHandAnimation();
}

// --- Tap -----------------------------------------------------------------------------------------------

board::Cell* TapTutorialStep::HighlightedCell() const { return highlightedCell_.Get(); }

void TapTutorialStep::ActiveStepData() {
    if (isFindCellByItemId || isFindCellByType) {
        // Cleared so that a failed search leaves no cell from an earlier activation.
        // highlightedCellId is not used as a fallback for a search.
        highlightedCell_.Reset();
        if (auto* registry = board::BoardItemHandler::Instance())
            for (board::BaseItem* item : registry->GetBoardItems()) {
                // When both flags are set, the id decides and the kind is ignored.
                const bool wanted = isFindCellByItemId ? item->itemId() == itemId : item->itemType() == itemType;
                if (wanted && item->MyCell()) {
                    highlightedCell_ = engine::Ref<board::Cell>(item->MyCell());
                    break;
                }
            }
    } else {
        highlightedCell_ = engine::Ref<board::Cell>(BoardCell(highlightedCellId));
    }
    BaseTutorialStep::ActiveStepData();
}

}  // namespace dunmere::tutorial
