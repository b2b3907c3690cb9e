#include "town/discovery/DiscoveryManagers.hpp"

#include "engine/GameObject.hpp"
#include "scenes/ManagerCatalog.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"

namespace dunmere::town::discovery {

void RegisterDiscoveryManagers() {
    scenes::ManagerCatalog::Register("DiscoveryManager", [](engine::GameObject& g) { g.AddComponent<DiscoveryManager>(); });
    scenes::ManagerCatalog::Register("DiscoveryHeroManager",
                                     [](engine::GameObject& g) { g.AddComponent<DiscoveryHeroManager>(); });
}

}  // namespace dunmere::town::discovery
