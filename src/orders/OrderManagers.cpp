#include "orders/OrderManagers.hpp"

#include "engine/GameObject.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"
#include "scenes/ManagerCatalog.hpp"

namespace dunmere::orders {

void RegisterOrderManagers() {
    scenes::ManagerCatalog::Register("OrderRewardMultiplierManager", [](engine::GameObject& g) {
        g.AddComponent<OrderRewardMultiplierManager>().LoadTable();
    });
}

}  // namespace dunmere::orders
