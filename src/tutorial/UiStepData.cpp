/*
 * Runs the interface side of a tutorial step: each piece shows something in Active, and those with
 * something to take back do so in Deactive. The delayed pieces resolve their target at activation
 * and pass the showing to Later, so CancelLater has to run on deactivation or the effect would
 * appear after its step. Views, popups and managers are looked up again at each use and skipped
 * when absent, since they can come or go during a wait. Targets reach the view as ScreenRectSource
 * functions, not fixed rectangles, so the overlay and the hand can keep up with a moving widget.
 */
#include "tutorial/UiStepData.hpp"

#include <spdlog/spdlog.h>

#include "board/Cell.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "liveops/ui/EnergyPurchaseView.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "tutorial/BoardTutorialSteps.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

namespace {
liveops::ui::EnergyPurchaseView* EnergyPopup() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<liveops::ui::EnergyPurchaseView>() : nullptr;
}

// Goes from the registry to the board screen to its strip object, and gives null as soon as one
// link is missing.
orders::ui::GameOrderViews* OrderStrip() {
    auto* registry = board::ui::GameplayUIManager::Instance();
    auto* screen = registry ? registry->GetView<board::ui::GamePlayView>() : nullptr;
    engine::GameObject* strip = screen ? screen->gameOrderViews.Get() : nullptr;
    return strip ? strip->GetComponent<orders::ui::GameOrderViews>() : nullptr;
}
}  // namespace

engine::GameObject* UiTarget::Find(const BaseTutorialStep& step) const {
    engine::GameObject* found = findTutorialUI ? findTutorialUI->FindTutorialUI() : nullptr;
    // A piece with no finder configured ends here too, and the log line then says "no finder".
    if (!found)
        spdlog::warn("tutorial step {}: {} found nothing; its target is not shown", step.stepId,
                     findTutorialUI ? findTutorialUI->Describe() : std::string("no finder"));
    return found;
}

// --- UI highlighter --------------------------------------------------------------------------------------

engine::GameObject* UIHighlighterStepData::FoundTarget() const { return found_.Get(); }

void UIHighlighterStepData::Active() {
    if (!step) return;
    // Stored before the mask check, so FoundTarget answers even for a piece that shows no overlay.
    found_ = engine::Ref<engine::GameObject>(target.Find(*step));
    if (!requiredMask || !found_.Get()) return;
    Later(maskSetWait, [this] {
        auto* view = TutorialView::Current();
        // Read again from the reference, because the widget may have died during maskSetWait.
        engine::GameObject* widget = found_.Get();
        if (!view || !widget) return;
        view->SetBlackBackground(true);
        view->ShowHighlighter(HighlighterType::UIHighlighter, FollowObject(widget), highlighterScale, offset);
        // The view gets a bare pointer; the piece keeps ownership of the click action through its
        // unique_ptr.
        view->RegisterClickAction(clickAction.get());
        if (isFakeMask) view->ShowHighlighter(HighlighterType::FakeHighlighter, FollowObject(widget), fakeMaskScale, offset);
    });
}

void UIHighlighterStepData::Deactive() {
    // Comes first: if the step ends during maskSetWait, the pending callback would otherwise raise
    // the overlay after this cleanup.
    CancelLater();
    auto* view = TutorialView::Current();
    if (!view) return;
    view->SetBlackBackground(false);
    if (requiredMask) view->DeactiveHighlighter(HighlighterType::UIHighlighter);
    if (isFakeMask) view->DeactiveHighlighter(HighlighterType::FakeHighlighter);
}

// --- Hand ------------------------------------------------------------------------------------------------

void HandTapStepData::Active() {
    if (!step) return;
    ScreenRectSource aim;
    if (isMeta) {
        const engine::Vec2 at = directPosition;
        // The screen size is read at each call, so the point holds its place when the size
        // changes. A directPosition of (0.5, 0.5) on a 1080 x 1920 screen gives (540, 960), with
        // zero width and height.
        aim = [at](engine::Rect& out) {
            out = {at.x * static_cast<float>(engine::Screen::width), at.y * static_cast<float>(engine::Screen::height), 0, 0};
            return true;
        };
    } else if (isCellTap) {
        // The cast gives null when the step is not a tap step, which is handled like a tap step
        // without a cell.
        auto* tap = dynamic_cast<const TapTutorialStep*>(step);
        board::Cell* cell = tap ? tap->HighlightedCell() : nullptr;
        if (!cell) {
            spdlog::warn("tutorial step {}: no cell to point at; the hand is not shown", step->stepId);
            return;
        }
        aim = FollowObject(&cell->gameObject());
    } else {
        engine::GameObject* widget = target.Find(*step);
        if (!widget) return;
        aim = FollowObject(widget);
    }
    // Only the source is fixed now; the target's position is worked out when the source is called,
    // after the delay.
    Later(handSetDelay, [this, aim] {
        if (auto* view = TutorialView::Current()) view->PlayHandTapAnimation(aim, offset, handScale, handRotation);
    });
}

void HandTapStepData::Deactive() {
    CancelLater();
    if (auto* view = TutorialView::Current()) view->StopHandAnimation();
}

// --- Dialogue ----------------------------------------------------------------------------------------

void TutorialDialogueViewStepData::Active() {
    if (auto* view = TutorialView::Current()) view->ShowDialogueView(location, dialogueText);
}

void TutorialDialogueViewStepData::Deactive() {
    if (auto* view = TutorialView::Current()) view->HideDialogueView();
}

// --- Energy popup ------------------------------------------------------------------------------------------

void EnergyPurchaseStepData::Active() {
    if (auto* popup = EnergyPopup()) popup->SetEnergyTutorialView(freeEnergy, true);
}

void EnergyPurchaseStepData::Deactive() {
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) return;
    // The callback captures the amount by value and not `this`, so it does not need the piece to
    // exist a second later. It looks the popup up afresh and does nothing if it is gone by then.
    runner->Wait(FORM_OFF_DELAY_SECONDS, [amount = freeEnergy] {
        if (auto* popup = EnergyPopup()) popup->SetEnergyTutorialView(amount, false);
    });
}

// --- Order strip scroll ----------------------------------------------------------------------------------

void ScrollGameOrderViewStepData::Active() {
    if (!step) return;
    engine::GameObject* widget = target.Find(*step);
    // The target may be any widget on a card, such as its button; the strip needs the card itself,
    // so the search goes up through the parents.
    auto* card = widget ? widget->GetComponentInParent<orders::ui::BaseOrderView>() : nullptr;
    auto* rect = card ? engine::ui::RectTransform::Of(card->gameObject()) : nullptr;
    orders::ui::GameOrderViews* strip = OrderStrip();
    // Used by both ways out below, so the step ends whether or not there was a card to scroll to.
    // It captures nothing and finds the manager when it runs.
    auto end = [] {
        if (auto* manager = TutorialManager::Instance()) manager->EndTutorialStep();
    };
    // Nothing to scroll to: the scroll is over at once.
    if (!rect || !strip) return Later(0, end);
    strip->SnapToTansform(*rect, SCROLL_SECONDS, end);
}

// --- Wait and do -------------------------------------------------------------------------------------------

void WaitAndDoStepData::Active() {
    // Without an event or a step nothing is scheduled, because the callback calls the one and
    // dereferences the other.
    if (!boundEvent || !step) return;
    Later(waitTimeInSeconds, [this] { boundEvent(*step); });
}

}  // namespace dunmere::tutorial
