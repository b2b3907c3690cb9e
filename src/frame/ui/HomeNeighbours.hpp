// HomeNeighbours is what the home view asks of the town's upgrade views and of the collections, in one
// place: the building upgrade view and the discoveries waiting to be claimed; the collections screen
// itself is still to come.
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
    static void ShowDiscoveryView();
    // Whether a discovered item or hero waits to be claimed.
    static bool HasUnclaimedDiscovery();
    // Called whenever the unclaimed discoveries change, until the owner dies.
    static void RegisterOnUnclaimedChange(const engine::Object* owner, std::function<void()> listener);
};

}  // namespace dunmere::frame::ui
