#include "frame/ui/HomeNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "frame/ui/MainUIManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"
#include "town/ui/BuildingUpgradeView.hpp"

namespace dunmere::frame::ui {

// The town has no all-upgrades-done view yet: only the building upgrade view can be open.
void HomeNeighbours::HideUpgradeViews() { HideBuildingUpgradeView(); }

void HomeNeighbours::HideBuildingUpgradeView() {
    if (auto* views = MainUIManager::Instance()) views->HideView<town::ui::BuildingUpgradeView>();
}

void HomeNeighbours::ShowDiscoveryView() { spdlog::info("The collections screen is not in this build yet"); }

bool HomeNeighbours::HasUnclaimedDiscovery() {
    const auto* discovery = town::discovery::DiscoveryManager::Instance();
    return discovery && !discovery->UnClaimedItem().empty();
}

void HomeNeighbours::RegisterOnUnclaimedChange(const engine::Object* owner, std::function<void()> listener) {
    if (auto* discovery = town::discovery::DiscoveryManager::Instance())
        discovery->RegisterOnUnClaimedItemValueChange(owner, "HomeView", std::move(listener));
}

}  // namespace dunmere::frame::ui
