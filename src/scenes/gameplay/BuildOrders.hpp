// Builds the orders into the board screen: the servable-item registry (before the board loads its items),
// the order manager with its generators and customers, the strip's scroll view and its card templates, the
// source finder and its trail, from the data in content/orders/.
#pragma once

#include "board/ui/GamePlayView.hpp"
#include "engine/Scene.hpp"

namespace dunmere::orders {
class OrderManager;
}

namespace dunmere::scenes::gameplay {

inline constexpr const char* ORDER_STRIP_FILE = "orders/strip.json";

// The manager is returned before its first frame, while its generators may still be replaced.
orders::OrderManager& BuildOrders(engine::Scene& scene, board::ui::GamePlayView& screen);

}  // namespace dunmere::scenes::gameplay
