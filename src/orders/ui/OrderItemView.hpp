// OrderItemView is one wanted-item slot of an order card: the item's picture and the done mark shown
// while a copy of it lies on the board. Tapping it opens the item's chain information.
#pragma once

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace dunmere::engine::ui {
class Image;
}

namespace dunmere::orders {
class OrderItem;
}

namespace dunmere::orders::ui {

class OrderItemView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> _orderItemImage;
    engine::Ref<engine::GameObject> _markCompletedImage;

    board::ItemId ItemId() const { return _itemId; }
    // Shows the item and listens to the copy's ready flag.
    void SetData(OrderItem& orderItem);
    void MarkAsCompleted(bool value);
    void OnItemClick();

protected:
    bool WantsUpdate() const override { return false; }

private:
    board::ItemId _itemId;
};

}  // namespace dunmere::orders::ui
