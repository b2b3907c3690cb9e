/*
 * Shows one wanted item of an order: its picture, a mark once it is ready, and a tap that opens
 * its info. SetData draws the current state, then registers a callback through which later
 * readiness reports reach the mark.
 */
#include "orders/ui/OrderItemView.hpp"

#include "board/SpriteManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders::ui {

void OrderItemView::SetData(OrderItem& orderItem) {
    _itemId = orderItem.itemId;
    if (auto* image = _orderItemImage.Get()) {
        auto* sprites = board::SpriteManager::Instance();
        image->SetSprite(sprites ? sprites->GetItemSprite(_itemId) : std::string());
    }
    MarkAsCompleted(orderItem.isItemReady);
    // The callback may outlive this view, so it holds a Ref and does nothing once the view is
    // gone.
    engine::Ref<OrderItemView> self(this);
    orderItem.RegisterAction([self](bool ready) {
        if (auto* view = self.Get()) view->MarkAsCompleted(ready);
    });
}

void OrderItemView::MarkAsCompleted(bool value) {
    if (auto* mark = _markCompletedImage.Get()) mark->SetActive(value);
}

void OrderItemView::OnItemClick() {
    services::PlayOrderItemTapSound();
    services::ShowItemInfo(_itemId);
}

}  // namespace dunmere::orders::ui
