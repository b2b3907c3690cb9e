/*
 * Switches a storage place between its usable and for-sale forms and carries out taps and
 * purchases on it. SetUnlockSlot and SetPurchaseSlot store the index, fill the matching child view
 * and then let ShowForm turn it on. A successful purchase comes back through OnSlotPurchased,
 * which makes the slot an empty usable one, records the sale and tells the storage manager last.
 */
#include "board/ui/StorageSlotView.hpp"

#include "board/storage/StorageManager.hpp"
#include "board/storage/StorageServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::ui {

namespace storage = board::storage;

// --- Usable form -----------------------------------------------------------------------------------------

void StorageUnlockSlotView::SetView(int index, ItemId itemId) {
    // The 0-based index is kept because RemoveItem is later called with it on a tap.
    slotId = index;
    SetImage(itemId);
}

void StorageUnlockSlotView::SetImage(ItemId itemId) {
    auto* image = _itemImage.Get();
    if (!image) return;
    // Switching the object off keeps an earlier item's picture from staying in a slot that is set
    // again as empty.
    if (itemId.categoryId == 0) return image->gameObject().SetActive(false);
    image->SetSprite(storage::services::ItemSprite(itemId));
    image->gameObject().SetActive(true);
}

void StorageUnlockSlotView::OnSlotButtonClick() {
    if (auto* manager = storage::StorageManager::Instance()) manager->RemoveItem(slotId, transform().position());
}

// --- For-sale form ---------------------------------------------------------------------------------------

void StoragePurchaseSlotView::SetCurrencyData(std::shared_ptr<const economy::CurrencyPurchase> purchase,
                                              economy::BasePurchaseButton::Callback callback) {
    if (auto* button = _currencyButton.Get()) button->SetData(std::move(purchase), std::move(callback));
}

// --- Slot --------------------------------------------------------------------------------------------------

void StorageSlotView::SetUnlockSlot(int slotIndex, ItemId itemId) {
    index = slotIndex;
    // A usable slot holds no price, so one left from its for-sale form is dropped.
    currencyPurchase.reset();
    if (auto* unlock = _storageUnlockSlotView.Get()) unlock->SetView(slotIndex, itemId);
    ShowForm(true);
}

void StorageSlotView::SetPurchaseSlot(int slotIndex, std::shared_ptr<const economy::CurrencyPurchase> purchase) {
    index = slotIndex;
    // Copied, not moved, because the parameter is still handed to the button below.
    currencyPurchase = purchase;
    // The button may answer after this slot is gone, so the callback captures a Ref and tests it
    // instead of capturing this.
    engine::Ref<StorageSlotView> self(this);
    if (auto* sale = _storagePurchaseSlotView.Get())
        sale->SetCurrencyData(std::move(purchase), [self](bool success) {
            if (auto* slot = self.Get()) slot->OnSlotPurchased(success);
        });
    ShowForm(false);
}

void StorageSlotView::OnSlotPurchased(bool success) {
    if (!success) return;
    // SetUnlockSlot resets currencyPurchase, so the price is held here first. Without this copy
    // the purchase would be recorded with quantity 0 and the resource event would be skipped.
    const std::shared_ptr<const economy::CurrencyPurchase> price = currencyPurchase;
    SetUnlockSlot(index, ItemId{});
    const int quantity = price ? price->currencyData.quantity : 0;
    // The event counts places from 1: index 4 is recorded as place 5.
    storage::services::RecordStorageGemsPurchaseEvent(index + 1, quantity);
    if (price) storage::services::ResourceEventSink(price->currencyData, "Feature", "Slot Purchase");
    if (auto* manager = storage::StorageManager::Instance()) manager->OnSlotPurchased();
}

bool StorageSlotView::IsUnlockShown() const {
    const auto* unlock = _storageUnlockSlotView.Get();
    // Both objects are tested because a form can be on by itself while the slot object that
    // carries it is off.
    return gameObject().activeSelf() && unlock && unlock->gameObject().activeSelf();
}

bool StorageSlotView::IsPurchaseShown() const {
    const auto* sale = _storagePurchaseSlotView.Get();
    return gameObject().activeSelf() && sale && sale->gameObject().activeSelf();
}

void StorageSlotView::ShowForm(bool unlock) {
    gameObject().SetActive(true);
    if (auto* form = _storageUnlockSlotView.Get()) form->gameObject().SetActive(unlock);
    if (auto* form = _storagePurchaseSlotView.Get()) form->gameObject().SetActive(!unlock);
}

}  // namespace dunmere::board::ui
