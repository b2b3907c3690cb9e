#include "orders/OrderManagers.hpp"

#include "engine/GameObject.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "scenes/ManagerCatalog.hpp"

namespace dunmere::orders {

void RegisterOrderManagers() {
    scenes::ManagerCatalog::Register("OrderRewardMultiplierManager", [](engine::GameObject& g) {
        g.AddComponent<OrderRewardMultiplierManager>().LoadTable();
    });
    scenes::ManagerCatalog::Register("WeeklyRewardManager", [](engine::GameObject& g) { g.AddComponent<WeeklyRewardManager>(); });
    scenes::ManagerCatalog::Register("DailyTaskManager", [](engine::GameObject& g) { g.AddComponent<DailyTaskManager>(); });
}

}  // namespace dunmere::orders
