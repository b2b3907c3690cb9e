/*
 * Points the player at the step's cells and narrows what can be dragged to them. StepCellChoice
 * asks the running step for the cells it has found, so a step must store them before its pieces'
 * Active runs. The highlighter then opens holes in the tutorial view after a wait, while the layer
 * piece moves the cells to special layers and sets the mover's masks to match. Each Deactive
 * undoes its Active, except that the black background stays when blackBGReset is off.
 */
#include "tutorial/BoardStepData.hpp"

#include <spdlog/spdlog.h>

#include "board/Cell.hpp"
#include "board/input/BoardItemMover.hpp"
#include "board/input/GridInputManager.hpp"
#include "engine/GameObject.hpp"
#include "tutorial/BoardTutorialSteps.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

namespace {
board::input::BoardItemMover* Mover() {
    auto* input = board::input::GridInputManager::Instance();
    return input ? input->GetMover<board::input::BoardItemMover>() : nullptr;
}
}  // namespace

// A flag whose step is of another kind falls through to the next choice. Once the kind matches,
// its answer is final: a tap step that found nothing gives null here even with useOwnCell set.
board::Cell* StepCellChoice::Resolve(const BaseTutorialStep& step) const {
    if (isTap)
        if (auto* tap = dynamic_cast<const TapTutorialStep*>(&step)) return tap->HighlightedCell();
    if (isStorage)
        if (auto* storage = dynamic_cast<const MoveItemToStorageTutorialStep*>(&step)) return storage->NonEmptyCell();
    if (isMerge)
        if (auto* merge = dynamic_cast<const MergeTutorialStep*>(&step)) return merge->FirstCell();
    return useOwnCell ? BoardCell(cellId) : nullptr;
}

board::Cell* StepCellChoice::Second(const BaseTutorialStep& step) const {
    auto* merge = isMerge ? dynamic_cast<const MergeTutorialStep*>(&step) : nullptr;
    return merge ? merge->SecondCell() : nullptr;
}

// --- Board highlighter -----------------------------------------------------------------------------------

void BoardHighlighterStepData::Active() {
    auto* view = TutorialView::Current();
    if (!view || !step) return;
    board::Cell* target = cell.Resolve(*step);
    board::Cell* second = cell.Second(*step);
    view->SetBlackBackground(true);
    if (!requiredMask) return;
    if (!target) {
        spdlog::warn("tutorial step {}: no board cell to highlight; the step shows no hole", step->stepId);
        return;
    }
    // The cells are chosen now but shown after maskSetWait, so they are held as Refs and checked
    // again when the wait is over.
    Later(maskSetWait, [this, view = engine::Ref<TutorialView>(view), first = engine::Ref<board::Cell>(target),
                        other = engine::Ref<board::Cell>(second)] {
        TutorialView* layer = view.Get();
        if (!layer) return;
        layer->ShowHighlighter(HighlighterType::BoardHighlighter, FollowObject(first ? &first->gameObject() : nullptr),
                               highlighterScale, offset);
        // A merge is made between two cells: the second one is lit too.
        if (other) layer->ShowHighlighter(HighlighterType::FakeHighlighter, FollowObject(&other->gameObject()),
                                          highlighterScale, offset);
        // The view gets a bare pointer while this piece keeps ownership; the step clears the
        // view's click action when it ends.
        layer->RegisterClickAction(clickAction.get());
    });
}

void BoardHighlighterStepData::Deactive() {
    // Cancelled first, so that a hole still waiting for its delay cannot open after the step is
    // over.
    CancelLater();
    auto* view = TutorialView::Current();
    if (!view) return;
    if (blackBGReset) view->SetBlackBackground(false);
    if (!requiredMask) return;
    view->DeactiveHighlighter(HighlighterType::BoardHighlighter);
    view->DeactiveHighlighter(HighlighterType::FakeHighlighter);
}

// --- Lifted cells --------------------------------------------------------------------------------------

ChangeCellLayerStepData::Lifted ChangeCellLayerStepData::Lift(engine::GameObject* object, int layer) {
    Lifted lifted;
    if (!object) return lifted;
    lifted.object = engine::Ref<engine::GameObject>(object);
    lifted.layer = object->layer;
    object->layer = layer;
    // The first child moves along with its parent and has its own old layer saved, as the two may
    // differ; deeper or later children keep theirs.
    if (engine::GameObject* child = !object->children().empty() ? object->GetChild(0) : nullptr) {
        lifted.firstChild = engine::Ref<engine::GameObject>(child);
        lifted.childLayer = child->layer;
        child->layer = layer;
    }
    return lifted;
}

void ChangeCellLayerStepData::PutBack(const Lifted& lifted) {
    if (engine::GameObject* object = lifted.object.Get()) object->layer = lifted.layer;
    if (engine::GameObject* child = lifted.firstChild.Get()) child->layer = lifted.childLayer;
}

void ChangeCellLayerStepData::Active() {
    if (!step) return;
    board::Cell* dragCell = cell.Resolve(*step);
    engine::GameObject* dropObject = nullptr;
    if (isDropCell)
        if (board::Cell* second = cell.Second(*step)) dropObject = &second->gameObject();
    // The storage button replaces a merge step's second cell, but it is lifted only when
    // isDropCell is set as well.
    if (isStorageCell) dropObject = BoardStorageButton();
    drag_ = Lift(dragCell ? &dragCell->gameObject() : nullptr, TUTORIAL_DRAG_LAYER);
    drop_ = isDropCell ? Lift(dropObject, TUTORIAL_DROP_LAYER) : Lifted{};
    if (auto* mover = Mover()) {
        // The masks are bit sets of layers: layer 10 gives 1 << 10 = 1024 and layer 11 gives 2048.
        // Without isDropCell the mover's drop mask is left as it was.
        mover->SetDragStartMask(1u << TUTORIAL_DRAG_LAYER);
        if (isDropCell) mover->SetDragEndMask(1u << TUTORIAL_DROP_LAYER);
        masksSet_ = true;
    }
}

void ChangeCellLayerStepData::Deactive() {
    PutBack(drag_);
    PutBack(drop_);
    // Emptied so that a second Deactive does not write old layers back over newer ones.
    drag_ = drop_ = Lifted{};
    if (!masksSet_) return;
    masksSet_ = false;
    if (auto* mover = Mover()) mover->RestoreLayers();
}

}  // namespace dunmere::tutorial
