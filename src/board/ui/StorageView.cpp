/*
 * Opens the storage screen and maps the storage manager's places onto the fixed list of slots in
 * the scene. Show refreshes before it lays out and scrolls, and reports the offer last;
 * RefreshView can also run alone. Slots past the places and the offer are left as they are.
 */
#include "board/ui/StorageView.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/storage/StorageManager.hpp"
#include "board/storage/StorageServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace dunmere::board::ui {

namespace storage = board::storage;

void StorageView::Show(std::function<void()> /*callback*/) {
    BaseView::Show();
    RefreshView();
    if (auto* scroll = _scrollRect.Get()) {
        // The top is known only once the slots are laid out.
        if (auto* content = scroll->content.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        scroll->SetVerticalNormalizedPosition(1);
    }
    auto* manager = storage::StorageManager::Instance();
    std::shared_ptr<const economy::CurrencyPurchase> price;
    // The next place is counted from 1, so with 5 places the event names 6, the same number the
    // slot at index 5 records when it is bought.
    if (manager && manager->TryGetNextPurchaseSlotData(price))
        storage::services::RecordStorageGemsPromotionViewEvent(manager->TotalItemCount() + 1, price->currencyData.quantity);
}

void StorageView::RefreshView() {
    auto* manager = storage::StorageManager::Instance();
    if (!manager) return;
    const int places = manager->TotalItemCount();
    const std::vector<ItemId> ids = manager->StorageItemIds();
    std::shared_ptr<const economy::CurrencyPurchase> price;
    const bool forSale = manager->TryGetNextPurchaseSlotData(price);
    const int wanted = places + (forSale ? 1 : 0);
    const int slots = int(_storageSlotViews.size());
    // With 20 places, one for sale and 18 slots, wanted is 21 and the shortfall 3. The same
    // shortfall is not logged again at the next refresh; a return to 0 is remembered silently, so
    // a later shortfall is logged anew.
    if (const int shortfall = std::max(wanted - slots, 0); shortfall != loggedShortfall_) {
        loggedShortfall_ = shortfall;
        if (shortfall > 0)
            spdlog::error("storage screen: {} slot views for {} places{}; the last {} are not shown", slots, places,
                          forSale ? " and the one for sale" : "", shortfall);
    }
    // Places beyond the stored ids get an empty id: with 5 places and 3 ids, slots 3 and 4 show as
    // empty.
    for (int i = 0; i < places && i < slots; ++i)
        if (auto* slot = _storageSlotViews[size_t(i)].Get()) slot->SetUnlockSlot(i, size_t(i) < ids.size() ? ids[size_t(i)] : ItemId{});
    // The offer takes the slot right after the last place; when the places fill every slot there
    // is none left for it.
    if (forSale && places < slots)
        if (auto* slot = _storageSlotViews[size_t(places)].Get()) slot->SetPurchaseSlot(places, price);
    for (const auto& material : materialStorageSlotViews)
        if (auto* view = material.Get()) view->UpdateView();
}

StorageSlotView* StorageView::GetFirstItemStorageSlot() const {
    return _storageSlotViews.empty() ? nullptr : _storageSlotViews.front().Get();
}

}  // namespace dunmere::board::ui
