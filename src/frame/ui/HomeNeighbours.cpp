#include "frame/ui/HomeNeighbours.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::frame::ui {

void HomeNeighbours::HideUpgradeViews() {}

void HomeNeighbours::HideBuildingUpgradeView() {}

void HomeNeighbours::ShowDiscoveryView() { spdlog::info("The collections are not in this build yet"); }

bool HomeNeighbours::HasUnclaimedDiscovery() { return false; }

void HomeNeighbours::RegisterOnUnclaimedChange(const engine::Object*, std::function<void()>) {}

}  // namespace dunmere::frame::ui
