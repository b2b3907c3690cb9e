/*
 * Walks the scene's button map for each operation and skips entries whose reference yields no
 * button. SetButton hands the purchase and its callback to the matching button; the controller
 * keeps neither, so GetActiveButton works out its answer from which button objects are switched
 * on.
 */
#include "economy/PurchaseButtonController.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"

namespace dunmere::economy {

void PurchaseButtonController::SetButton(PurchasePtr purchase, Callback callback) {
    if (!purchase) {
        spdlog::error("purchase buttons set up without a purchase");
        return;
    }
    const PurchaseType type = purchase->PurchaseType();
    BasePurchaseButton* target = nullptr;
    // The whole map is walked before the target is checked, so a kind without a button still makes
    // the other buttons forget their callers.
    for (auto& [kind, button] : _buttons) {
        if (auto* b = button.Get()) {
            if (kind == type)
                target = b;
            else
                b->Forget();
        }
    }
    if (!target) {
        spdlog::error("no purchase button of kind {} is registered", static_cast<int>(type));
        return;
    }
    target->SetData(std::move(purchase), std::move(callback));
}

void PurchaseButtonController::HideButton(PurchaseType type) {
    if (auto it = _buttons.find(type); it != _buttons.end())
        if (auto* b = it->second.Get()) b->HideButton();
}

void PurchaseButtonController::ResetButton() {
    for (auto& [kind, button] : _buttons)
        if (auto* b = button.Get()) b->HideButton();
}

BasePurchaseButton* PurchaseButtonController::GetActiveButton() const {
    for (const auto& [kind, button] : _buttons)
        if (auto* b = button.Get(); b && b->gameObject().activeSelf()) return b;
    return nullptr;
}

}  // namespace dunmere::economy
