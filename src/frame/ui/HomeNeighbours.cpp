/*
 * Forwards requests from the frame to singletons of the features, looking each one up at the time
 * of the call and keeping no state here. Where a lookup gives null, commands do nothing and
 * questions fall back to a fixed answer. Those fallbacks differ on purpose of use: a missing
 * tutorial manager holds the back key, while a missing topbar just ignores layer changes.
 */
#include "frame/ui/HomeNeighbours.hpp"

#include "board/input/GridInputManager.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "board/ui/StorageView.hpp"
#include "economy/AdManager.hpp"
#include "economy/ui/TopbarView.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "services/LocalNotificationManager.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"
#include "services/TermsOfServiceManager.hpp"
#include "town/AreaManager.hpp"
#include "town/CameraManager.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "tutorial/NudgeManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::frame::ui {

void HomeNeighbours::HideUpgradeViews() {
    if (auto* views = MainUIManager::Instance()) views->HideView<town::ui::AllUpgradeDoneView>();
    HideBuildingUpgradeView();
}

// Separate from HideUpgradeViews because HomeView closes just this view when it starts to hide.
void HomeNeighbours::HideBuildingUpgradeView() {
    if (auto* views = MainUIManager::Instance()) views->HideView<town::ui::BuildingUpgradeView>();
}

void HomeNeighbours::ShowTaskIcons() {
    if (auto* areas = town::AreaManager::Instance()) areas->ShowTaskIcons();
}

void HomeNeighbours::CheckForAllTaskOver() {
    if (auto* areas = town::AreaManager::Instance()) areas->CheckForAllTaskOver();
}

bool HomeNeighbours::IsTownClickPrevented() { return town::CameraManager::IsClickPrevent(); }

// Goes to the view's own instance rather than through MainUIManager, so nothing opens until that
// instance exists.
void HomeNeighbours::ShowDiscoveryView() {
    if (auto* view = town::discovery::ui::DiscoveryView::Instance()) view->Show();
}

// When the screen exists its answer is final, even if it is false. Otherwise unclaimed items are
// tested first, then the heroes, and the first find ends the search.
bool HomeNeighbours::HasUnclaimedDiscovery() {
    // The screen's tabs say what can be claimed; without the screen, the collections themselves.
    if (const auto* view = town::discovery::ui::DiscoveryView::Instance()) return view->AnyTabClaimable();
    if (const auto* items = town::discovery::DiscoveryManager::Instance(); items && !items->UnClaimedItem().empty())
        return true;
    const auto* heroes = town::discovery::DiscoveryHeroManager::Instance();
    if (!heroes) return false;
    // Read once, so that all heroes in the loop are judged against the same moment.
    const platform::DateTime now = TimeManager::Now();
    // A hero counts when it is both discovered and its reward is ready; a discovered hero still
    // waiting on its timer does not.
    for (const auto& record : heroes->playerData.heroData)
        if (record.isHeroDiscover && town::discovery::DiscoveryHeroManager::IsRewardReady(record, now)) return true;
    return false;
}

// Hooks one listener to two sources, the item changes and the timer tick. Each source is hooked
// only if its manager exists at the time of the call, and nothing here tries again later, so call
// this once both managers are made. The listener gets no argument and must read the current state
// itself.
void HomeNeighbours::RegisterOnUnclaimedChange(const engine::Object* owner, std::function<void()> listener) {
    if (auto* discovery = town::discovery::DiscoveryManager::Instance())
        discovery->RegisterOnUnClaimedItemValueChange(owner, "HomeView", listener);
    // A hero's reward becomes ready with time alone.
    if (auto* time = TimeManager::Instance())
        time->RegisterTimerTickEvent(owner, "HomeDiscoveryBadge", [listener](platform::DateTime) { listener(); });
}

// An empty optional and false mean different things to LoadingView: it polls a manager that does
// not exist yet at step intervals, and an existing one every frame.
std::optional<bool> HomeNeighbours::IsTermsOfServiceLoaded() { return services::TermsOfServiceManager::LoadedState(); }

std::optional<bool> HomeNeighbours::IsAdManagerLoaded() { return economy::AdManager::LoadedState(); }

std::optional<bool> HomeNeighbours::IsAreaManagerLoaded() { return town::AreaManager::LoadedState(); }

namespace {
// Gives null both without a main UI manager and without a registered topbar, so callers need a
// single check.
economy::ui::TopbarView* Topbar() {
    auto* views = MainUIManager::Instance();
    return views ? views->GetView<economy::ui::TopbarView>() : nullptr;
}
}  // namespace

void HomeNeighbours::ShowTopbar() {
    if (auto* views = MainUIManager::Instance()) views->ShowView<economy::ui::TopbarView>();
}

void HomeNeighbours::HideTopbar() {
    if (auto* views = MainUIManager::Instance()) views->HideView<economy::ui::TopbarView>();
}

// A counter whose flag is false keeps its layer, and its click flag is then ignored. With energy
// true and coins and gems false, only the energy view moves, whatever clickGems says.
void HomeNeighbours::SetTopbarLayers(int layer, bool energy, bool clickEnergy, bool coins, bool gems, bool clickGems) {
    auto* topbar = Topbar();
    if (!topbar) return;
    if (energy) topbar->SetEnergyViewLayer(layer, clickEnergy);
    if (coins) topbar->SetCoinsViewLayer(layer);
    if (gems) topbar->SetGemsViewLayer(layer, clickGems);
}

// Pass the same flags as in the matching SetTopbarLayers call, so that just the counters that were
// lifted go back.
void HomeNeighbours::RestoreTopbarLayers(bool energy, bool coins, bool gems) {
    auto* topbar = Topbar();
    if (!topbar) return;
    if (energy) topbar->EnergyRestorePreviousLayer();
    if (coins) topbar->CoinsRestorePreviousLayer();
    if (gems) topbar->GemsRestorePreviousLayer();
}

// A request made before the ad manager exists is dropped, not kept for later; LoadingView asks
// once its hide is done.
void HomeNeighbours::ShowBanner() {
    if (auto* ads = economy::AdManager::Instance()) ads->ShowBanner();
}

// CameraViewPort subtracts this from the safe area, so it must be in the same unit as the screen
// height.
float HomeNeighbours::BannerAdHeight() { return economy::AdManager::BannerAdHeight(); }

void HomeNeighbours::ShowStorageView() {
    auto* views = MainUIManager::Instance();
    if (auto* storage = views ? views->GetView<board::ui::StorageView>() : nullptr) storage->Show();
}

// Tests that the instance exists, not that any board view is open.
bool HomeNeighbours::IsBoardScreenBuilt() { return board::ui::GameplayUIManager::Instance() != nullptr; }

void HomeNeighbours::OnGameplayStart() {
    if (auto* collector = services::PruxaGameplayAnalyticsCollector::Instance()) collector->OnGameplayStart();
}

void HomeNeighbours::OnGameplayEnd() {
    if (auto* collector = services::PruxaGameplayAnalyticsCollector::Instance()) collector->OnGameplayEnd();
}

void HomeNeighbours::DropBoardDragBackToCell() {
    if (auto* boardInput = board::input::GridInputManager::Instance()) boardInput->ForceFullyDropToOldPosition();
}

// Reached from the back key during gameplay. The view is looked up in the board's own UI manager,
// not among the main views, and the press is lost if either is missing.
void HomeNeighbours::PressBoardBackButton() {
    auto* board = board::ui::GameplayUIManager::Instance();
    if (auto* screen = board ? board->GetView<board::ui::GamePlayView>() : nullptr) screen->OnBackButtonClick();
}

// A missing manager answers true, so back presses before the tutorials are set up are ignored.
bool HomeNeighbours::IsBackKeyHeldByTutorial() {
    const auto* tutorials = tutorial::TutorialManager::Instance();
    return !tutorials || tutorials->IsTutorialRunning();
}

// A missing manager answers false here, which also keeps the back key from leaving the board or
// offering to quit.
bool HomeNeighbours::IsFirstTaskTutorialComplete() {
    const auto* tutorials = tutorial::TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialComplete(tutorial::TutorialType::CompleteTask1);
}

// The first order tutorial is requested on each call, whatever the level, and before the merge
// tutorial. No check for completion is made here.
void HomeNeighbours::StartBoardEntryTutorials() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    if (!tutorials) return;
    tutorials->StartTutorial(tutorial::TutorialType::FirstOrderServe);
    const auto* level = DataManager::Level();
    // The match is exact: at level 1 or 3 the merge tutorial is not requested.
    if (level && level->DisplayValue() == 2) tutorials->StartTutorial(tutorial::TutorialType::SourceMerge);
}

void HomeNeighbours::StopNudge() {
    if (auto* nudges = tutorial::NudgeManager::Instance()) nudges->StopNudge();
}

bool HomeNeighbours::IsNotificationOn() { return services::LocalNotificationManager::IsNotificationOn(); }

void HomeNeighbours::SetNotificationOn(bool on) { services::LocalNotificationManager::SetNotificationStatus(on); }

}  // namespace dunmere::frame::ui
