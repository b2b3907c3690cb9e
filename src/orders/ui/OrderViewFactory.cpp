/*
 * Looks up the card template for an order's kind, builds a card under the strip's card parent,
 * places it and then fills it from the order.
 */
#include "orders/ui/OrderViewFactory.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"

namespace dunmere::orders::ui {

BaseOrderView* OrderViewFactory::GenerateOrderView(OrderType orderType, const OrderPtr& order) {
    auto* strip = gameOrderViews.Get();
    auto* parent = strip ? strip->orderViewParentTransform.Get() : nullptr;
    auto it = ordersPrefabDict.find(orderType);
    // An unset strip or card parent ends here too, so callers must expect null for either reason.
    if (!parent || it == ordersPrefabDict.end()) {
        spdlog::error("orders: no card template for order kind {}; the order has no card", int(orderType));
        return nullptr;
    }
    BaseOrderView& view = it->second(parent->gameObject());
    // The count already includes the new card: with three children its index becomes 2, the last
    // place.
    view.gameObject().SetSiblingIndex(parent->gameObject().childCount() - 1);
    view.Init(order);
    return &view;
}

}  // namespace dunmere::orders::ui
