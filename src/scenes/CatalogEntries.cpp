#include "scenes/CatalogEntries.hpp"

#include "board/ItemFactory.hpp"
#include "economy/AdManager.hpp"
#include "economy/IAPManager.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "scenes/ManagerCatalog.hpp"
#include "services/FirebaseManager.hpp"
#include "services/GameUpdateManager.hpp"
#include "town/AreaAssetStateManager.hpp"
#include "town/AreaManager.hpp"

namespace dunmere::scenes {

namespace {
template <typename T> void Plain(const char* name) {
    ManagerCatalog::Register(name, [](engine::GameObject& g) { g.AddComponent<T>(); });
}
}  // namespace

void RegisterCatalogEntries() {
    Plain<services::FirebaseManager>("FirebaseManager");
    Plain<services::GameUpdateManager>("GameUpdateManager");
    Plain<economy::IAPManager>("IAPManager");
    Plain<economy::AdManager>("AdManager");
    Plain<board::ItemFactory>("ItemFactory");
    Plain<town::AreaAssetStateManager>("AreaAssetStateManager");
    Plain<town::AreaManager>("AreaManager");
    Plain<liveops::TreasureHuntManager>("TreasureHuntManager");
    Plain<liveops::BalloonRiseEventManager>("BalloonRiseEventManager");
    Plain<liveops::RewardRoadEventManager>("RewardRoadEventManager");
}

}  // namespace dunmere::scenes
