/*
 * Turns a button press into a store purchase and passes the outcome to whoever is waiting for that
 * press. The press fixes its answer and product up front, then goes through the connection check
 * and IAPManager, and ends in Succeeded or Failed. Those two are static and work only on what they
 * are handed, so a late result does not depend on what the button sells by then.
 */
#include "economy/IapPurchaseButton.hpp"

#include <spdlog/spdlog.h>

#include "economy/EconomyNeighbours.hpp"
#include "economy/IAPManager.hpp"
#include "frame/util/Extension.hpp"

namespace dunmere::economy {

void IapPurchaseButton::SetData(PurchasePtr basePurchase, Callback callback) {
    BasePurchaseButton::SetData(std::move(basePurchase), std::move(callback));
    if (iapPurchase) {
        const auto* store = IAPManager::Instance();
        const auto [code, price] = store ? store->GetLocalPrice(iapPurchase->productId)
                                         : std::pair<std::string, std::string>{"USD", "0.01"};
        if (auto* text = iapPriceText.Get()) text->SetText(frame::Extension::GetIapPriceText(code, price));
    }
    ShowButton();
}

// The cast gives null for any other kind of purchase. SetData then writes no price, and a press
// answers false.
void IapPurchaseButton::SetButtonUI() { iapPurchase = std::dynamic_pointer_cast<const IAPPurchase>(purchase_); }

void IapPurchaseButton::OnButtonPress() {
    // The purchase and the caller of this press are kept with it: the connection check may take a while.
    EconomyNeighbours::CheckNetConnection([answer = PressAnswer(), purchase = iapPurchase] {
        if (!purchase) {
            spdlog::error("store purchase button pressed without a product");
            answer(false);
            return;
        }
        const std::string id = purchase->productId;
        // Reported before the manager is looked up, so a missing manager shows as an attempt
        // followed by a failure.
        EconomyNeighbours::IAPAttempt(id);
        auto* store = IAPManager::Instance();
        if (!store) {
            Failed(answer, id);
            return;
        }
        store->PurchaseProduct(id, [answer, id] { Succeeded(answer, id); }, [answer, id] { Failed(answer, id); });
    });
}

void IapPurchaseButton::OnPurchaseSuccess() { Succeeded(PressAnswer(), iapPurchase ? iapPurchase->productId : ""); }
void IapPurchaseButton::OnPurchaseFail() { Failed(PressAnswer(), iapPurchase ? iapPurchase->productId : ""); }

void IapPurchaseButton::Succeeded(const PurchaseAnswer& answer, const std::string& productId) {
    // The answer goes first and its result decides the rest: when it returns false, the success is
    // neither reported nor logged.
    if (!answer(true)) return;
    EconomyNeighbours::IAPSuccess(productId);
    spdlog::info("OnPurchaseSuccess: {}", productId);
}

void IapPurchaseButton::Failed(const PurchaseAnswer& answer, const std::string& productId) {
    // Same rule as for a success: a failure whose answer returns false leaves no trace in the
    // analytics.
    if (!answer(false)) return;
    EconomyNeighbours::IAPFail(productId);
    spdlog::info("OnPurchaseFail: {}", productId);
}

// A press still waiting for the connection or the store holds its own copies, so clearing the
// product here does not disturb it.
void IapPurchaseButton::Forget() {
    BasePurchaseButton::Forget();
    iapPurchase.reset();
}

}  // namespace dunmere::economy
