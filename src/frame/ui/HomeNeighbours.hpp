// HomeNeighbours is what the home view asks of the town's upgrade views and of the collections, in one
// place: the upgrade popups, the collections screen and whether anything waits there to be claimed.
#pragma once

#include <functional>

namespace dunmere::engine {
class Object;
}

namespace dunmere::frame::ui {

class HomeNeighbours {
public:
    // Hides the all-upgrades-done view and the building upgrade view, each only if it is open.
    static void HideUpgradeViews();
    static void HideBuildingUpgradeView();
    // Opens the collections screen on the first tab with something to claim.
    static void ShowDiscoveryView();
    // Whether any tab of the collections screen has something to claim (an item's reward, a hero's).
    static bool HasUnclaimedDiscovery();
    // Called whenever the unclaimed discoveries change, and once a second for the heroes' timers, until
    // the owner dies.
    static void RegisterOnUnclaimedChange(const engine::Object* owner, std::function<void()> listener);
};

}  // namespace dunmere::frame::ui
