/*
 * Fills the unlock popup at once but opens it through a delayed routine, and sends the player on
 * from its two buttons. ShowHeroUnlockView is the way in for the discovery code, which needs no
 * knowledge of the view.
 */
#include "town/ui/HeroUnlockView.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/ui/HeroNeighbours.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::town::ui {

void HeroUnlockView::Show(int32_t hero, std::function<void()> action) {
    characterId = hero;
    unlockBuildingAction = std::move(action);
    const auto* heroes = discovery::DiscoveryHeroManager::Instance();
    if (auto* image = buildingHeroImage.Get()) image->SetSprite(heroes ? heroes->GetHeroSprite(hero) : std::string());
    if (auto* name = heroNameText.Get()) name->SetText(HeroNeighbours::HeroName(hero));
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) return;
    // A second unlock within the wait opens the popup once, for the latest hero.
    runner->CoroutineStop(pendingShow_);
    engine::Ref<HeroUnlockView> self(this);
    pendingShow_ = runner->Wait(SHOW_DELAY_SECONDS, [self] {
        if (auto* view = self.Get()) view->BaseView::Show();
    });
}

void HeroUnlockView::OnShowStart() {
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::FreeHeroReward);
}

void HeroUnlockView::OnContinueClick() {
    Hide();
    // Calling an empty std::function throws, and ShowHeroUnlockView passes an empty one, so
    // Continue then only closes the popup.
    if (unlockBuildingAction) unlockBuildingAction();
}

void HeroUnlockView::OnGoToMapClick() {
    Hide();
    auto* game = frame::GameManager::Instance();
    if (game && game->IsGameplayRunning()) {
        // During gameplay the hero tab is handed over as a callback to the town's loading, and the
        // return keeps it from opening over the board. The stored unlock action is not run on this
        // path.
        game->LoadMetaGame([] { HeroNeighbours::ShowHeroTab(); });
        return;
    }
    HeroNeighbours::ShowHeroTab();
}

}  // namespace dunmere::town::ui

namespace dunmere::town::discovery::heroes {

void ShowHeroUnlockView(int32_t characterId) {
    auto* registry = frame::ui::MainUIManager::Instance();
    if (auto* view = registry ? registry->GetView<ui::HeroUnlockView>() : nullptr) view->Show(characterId, {});
}

}  // namespace dunmere::town::discovery::heroes
