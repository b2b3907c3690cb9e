#include "frame/ui/HomeNeighbours.hpp"

#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"
#include "town/ui/BuildingUpgradeView.hpp"

namespace dunmere::frame::ui {

void HomeNeighbours::HideUpgradeViews() {
    if (auto* views = MainUIManager::Instance()) views->HideView<town::ui::AllUpgradeDoneView>();
    HideBuildingUpgradeView();
}

void HomeNeighbours::HideBuildingUpgradeView() {
    if (auto* views = MainUIManager::Instance()) views->HideView<town::ui::BuildingUpgradeView>();
}

void HomeNeighbours::ShowDiscoveryView() {
    if (auto* view = town::discovery::ui::DiscoveryView::Instance()) view->Show();
}

bool HomeNeighbours::HasUnclaimedDiscovery() {
    // The screen's tabs say what can be claimed; without the screen, the collections themselves.
    if (const auto* view = town::discovery::ui::DiscoveryView::Instance()) return view->AnyTabClaimable();
    if (const auto* items = town::discovery::DiscoveryManager::Instance(); items && !items->UnClaimedItem().empty())
        return true;
    const auto* heroes = town::discovery::DiscoveryHeroManager::Instance();
    if (!heroes) return false;
    const platform::DateTime now = TimeManager::Now();
    for (const auto& record : heroes->playerData.heroData)
        if (record.isHeroDiscover && town::discovery::DiscoveryHeroManager::IsRewardReady(record, now)) return true;
    return false;
}

void HomeNeighbours::RegisterOnUnclaimedChange(const engine::Object* owner, std::function<void()> listener) {
    if (auto* discovery = town::discovery::DiscoveryManager::Instance())
        discovery->RegisterOnUnClaimedItemValueChange(owner, "HomeView", listener);
    // A hero's reward becomes ready with time alone.
    if (auto* time = TimeManager::Instance())
        time->RegisterTimerTickEvent(owner, "HomeDiscoveryBadge", [listener](platform::DateTime) { listener(); });
}

}  // namespace dunmere::frame::ui
