/*
 * Registers, under string names, factories that each add one collection manager as a component to
 * the game object they are given; no manager is created before the catalogue runs its factory.
 */
#include "town/discovery/DiscoveryManagers.hpp"

#include "engine/GameObject.hpp"
#include "frame/ManagerCatalog.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"

namespace dunmere::town::discovery {

void RegisterDiscoveryManagers() {
    frame::ManagerCatalog::Register("DiscoveryManager", [](engine::GameObject& g) { g.AddComponent<DiscoveryManager>(); });
    frame::ManagerCatalog::Register("DiscoveryHeroManager",
                                     [](engine::GameObject& g) { g.AddComponent<DiscoveryHeroManager>(); });
}

}  // namespace dunmere::town::discovery
