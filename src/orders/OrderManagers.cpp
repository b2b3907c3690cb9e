/*
 * Gives the manager catalog one callback per manager name; each callback adds its manager's
 * component to the game object it receives.
 */
#include "orders/OrderManagers.hpp"

#include "engine/GameObject.hpp"
#include "frame/ManagerCatalog.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"

namespace dunmere::orders {

void RegisterOrderManagers() {
    frame::ManagerCatalog::Register("OrderRewardMultiplierManager", [](engine::GameObject& g) {
        // Start chooses a multiplier from the table, so the table is read directly after the
        // component is added.
        g.AddComponent<OrderRewardMultiplierManager>().LoadTable();
    });
    frame::ManagerCatalog::Register("WeeklyRewardManager", [](engine::GameObject& g) { g.AddComponent<WeeklyRewardManager>(); });
    frame::ManagerCatalog::Register("DailyTaskManager", [](engine::GameObject& g) { g.AddComponent<DailyTaskManager>(); });
}

}  // namespace dunmere::orders
