/*
 * Resolves a place in the town to an object and puts the tutorial hand or the highlight on it.
 * Active looks the target up at once and hands the drawing to Later; Deactive cancels that pending
 * call before it clears the view. The view is fetched anew at each use, since it may be gone by
 * the time a delay ends.
 */
#include "tutorial/TownStepData.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "town/ui/MetaTaskIcon.hpp"
#include "tutorial/BaseTutorialStep.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

engine::GameObject* TownTarget::Find() const {
    // In this mode areaId and buildingId play no part in the search; FindOrLog still prints them.
    if (isBuyLand) {
        auto* registry = frame::ui::MainUIManager::Instance();
        auto* popup = registry ? registry->GetView<town::ui::BuildingUpgradeView>() : nullptr;
        return popup ? popup->BuildButton() : nullptr;
    }
    auto* town = town::AreaManager::Instance();
    town::BaseBuilding* building = town ? town->GetBuilding(areaId, buildingId) : nullptr;
    town::ui::MetaTaskIcon* icon = building ? building->TaskIcon() : nullptr;
    return icon ? &icon->gameObject() : nullptr;
}

namespace {
engine::GameObject* FindOrLog(const TownTarget& target, const BaseTutorialStep* step) {
    engine::GameObject* found = target.Find();
    if (!found)
        spdlog::warn("tutorial step {}: {} {}:{} is not in the town; its target is not shown", step ? step->stepId : 0,
                     target.isBuyLand ? "the build button of" : "the task icon of", target.areaId, target.buildingId);
    return found;
}
}  // namespace

void MetaHandTapStepData::Active() {
    engine::GameObject* found = FindOrLog(target, step);
    if (!found) return;
    // The object is chosen now, before the delay, while its position is followed through aim.
    Later(handSetDelay, [this, aim = FollowObject(found)] {
        if (auto* view = TutorialView::Current()) view->PlayHandTapAnimation(aim, offset, handScale, handRotation);
    });
}

void MetaHandTapStepData::Deactive() {
    // The pending call holds this piece and would bring the hand back after the step if it were
    // left to run.
    CancelLater();
    if (auto* view = TutorialView::Current()) view->StopHandAnimation();
}

void MetaHighlighterStepData::Active() {
    auto* view = TutorialView::Current();
    if (!view) return;
    view->SetBlackBackground(true);
    // The dark background and the click action are in place before the search, so they stay even
    // when the target is missing. The view gets a plain pointer; this piece keeps ownership.
    view->RegisterClickAction(clickAction.get());
    engine::GameObject* found = FindOrLog(target, step);
    if (!found) return;
    Later(maskSetWait, [this, aim = FollowObject(found)] {
        if (auto* layer = TutorialView::Current()) layer->ShowHighlighter(HighlighterType::MetaHighlighter, aim, maskScale, offset);
    });
}

void MetaHighlighterStepData::Deactive() {
    CancelLater();
    auto* view = TutorialView::Current();
    if (!view) return;
    view->SetBlackBackground(false);
    view->DeactiveHighlighter(HighlighterType::MetaHighlighter);
}

}  // namespace dunmere::tutorial
