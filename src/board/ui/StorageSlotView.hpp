// The slots of the storage screen. A StorageSlotView is one place and shows one of two forms: usable
// (StorageUnlockSlotView: the stored item's picture, or nothing for an empty place; a tap takes the item
// out) or for sale (StoragePurchaseSlotView: the price of the next place). A slot the screen does not use
// keeps its scene look (StorageLockedSlotView).
#pragma once

#include <memory>

#include "board/BoardIds.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "economy/Purchases.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Image.hpp"

namespace dunmere::board::ui {

class StorageUnlockSlotView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> _itemImage;

    int slotId = 0;

    void SetView(int index, ItemId itemId);
    // An empty id (category 0) hides the picture; otherwise it shows the item's sprite.
    void SetImage(ItemId itemId);
    // Takes the slot's item out onto the board (or shows the board-full feedback at the slot).
    void OnSlotButtonClick();

protected:
    bool WantsUpdate() const override { return false; }
};

class StoragePurchaseSlotView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<economy::CurrencyPurchaseButton> _currencyButton;

    void SetCurrencyData(std::shared_ptr<const economy::CurrencyPurchase> purchase, economy::BasePurchaseButton::Callback callback);

protected:
    bool WantsUpdate() const override { return false; }
};

// The scene's look of a slot that is neither usable nor for sale; no behaviour.
class StorageLockedSlotView : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

class StorageSlotView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<StorageUnlockSlotView> _storageUnlockSlotView;
    engine::Ref<StoragePurchaseSlotView> _storagePurchaseSlotView;

    int index = 0;
    // The price while the slot is for sale.
    std::shared_ptr<const economy::CurrencyPurchase> currencyPurchase;

    // The usable form with the item's picture (an empty id: an empty place).
    void SetUnlockSlot(int slotIndex, ItemId itemId);
    // The for-sale form with the price; the purchase button answers OnSlotPurchased.
    void SetPurchaseSlot(int slotIndex, std::shared_ptr<const economy::CurrencyPurchase> purchase);
    // The purchase button's answer: on success the slot becomes an empty usable place and the storage
    // records the new place; on failure nothing changes.
    void OnSlotPurchased(bool success);
    // Which form shows now (none before the screen has set the slot).
    bool IsUnlockShown() const;
    bool IsPurchaseShown() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    // The slot object on, the chosen form on and the other off.
    void ShowForm(bool unlock);
};

}  // namespace dunmere::board::ui
