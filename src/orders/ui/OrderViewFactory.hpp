// OrderViewFactory makes the card of an order from the card template registered for the order's kind,
// under the strip's card parent. It is scene content of the board screen.
#pragma once

#include <functional>
#include <map>

#include "engine/Object.hpp"
#include "frame/Manager.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/OrderTypes.hpp"

namespace dunmere::orders::ui {

class BaseOrderView;
class GameOrderViews;

class OrderViewFactory : public frame::SerializedManager<OrderViewFactory> {
public:
    // A card template: builds an empty card under the parent.
    using CardTemplate = std::function<BaseOrderView&(engine::GameObject& parent)>;

    // --- Scene data ---
    std::map<OrderType, CardTemplate> ordersPrefabDict;
    engine::Ref<GameOrderViews> gameOrderViews;

    // The filled card, last under the strip's card parent; none (with an error line) when the kind has no template.
    BaseOrderView* GenerateOrderView(OrderType orderType, const OrderPtr& order);

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::orders::ui
