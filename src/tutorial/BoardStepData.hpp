// The tutorial pieces that work on the board:
//   BoardHighlighterStepData  the overlay, with a hole over the step's cell (a merge step's pair: both
//                             cells) that takes the step's click action
//   ChangeCellLayerStepData   lifts the cells that may be dragged from and dropped on, so the board's
//                             mover picks and drops there only
#pragma once

#include <memory>

#include "board/BoardIds.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "tutorial/TutorialClickActions.hpp"
#include "tutorial/TutorialStepData.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::board {
class Cell;
}

namespace dunmere::tutorial {

// The object layers of lifted cells: the only ones the board's mover picks from and drops on while a
// step narrows its masks. The board camera draws them as board.
inline constexpr int TUTORIAL_DRAG_LAYER = 10;
inline constexpr int TUTORIAL_DROP_LAYER = 11;

// Which step supplies a piece's cell: a tap step's cell, a storage step's item cell, or a merge step's
// first cell (tried in that order); none of them: the piece's own cell.
struct StepCellChoice {
    bool isTap = false, isStorage = false, isMerge = false;
    board::CellId cellId;
    bool useOwnCell = false;
    board::Cell* Resolve(const BaseTutorialStep& step) const;
    // The merge step's second cell, when the piece takes a merge step's cells.
    board::Cell* Second(const BaseTutorialStep& step) const;
};

class BoardHighlighterStepData : public TutorialStepData {
public:
    // --- Scene data ---
    bool blackBGReset = true;
    StepCellChoice cell;
    bool requiredMask = false;
    float maskSetWait = 0;
    engine::Vec2 offset{};
    engine::Vec2 highlighterScale{1, 1};
    std::unique_ptr<BaseClickAction> clickAction;

    void Active() override;
    void Deactive() override;
};

class ChangeCellLayerStepData : public TutorialStepData {
public:
    // --- Scene data ---
    StepCellChoice cell;
    bool isDropCell = false;
    bool isStorageCell = false;  // the drop place is the storage button (over the merge's second cell)

    void Active() override;
    void Deactive() override;

private:
    struct Lifted {
        engine::Ref<engine::GameObject> object, firstChild;
        int layer = 0, childLayer = 0;
    };
    static Lifted Lift(engine::GameObject* object, int layer);
    static void PutBack(const Lifted& lifted);
    Lifted drag_, drop_;
    bool masksSet_ = false;
};

}  // namespace dunmere::tutorial
