// IAPManager sells the game's store products: it starts the store with the product list, gives local price
// texts, and runs one purchase at a time behind the in-game loading view. A completed purchase runs the
// caller's success action (which grants the content), counts the purchase and reports it to attribution
// before the store is told it may forget it.
//
// Life cycle: creation starts the store; the first frame checks the connection and starts it again if it has
// not come up. It reports loaded when the store has started or failed to, so start-up goes on without one.
// A completed purchase that no request is waiting for (the game stopped between the store's completion and the
// grant, so the store offers it again at the next start-up) is granted from the product's content, counted,
// reported and confirmed, once. One whose content the game does not know, or that arrives before the player
// data is loaded, stays pending with the store, so nothing paid for is spent without its content.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/IAPProductIds.hpp"
#include "economy/store/ProductContents.hpp"
#include "frame/Manager.hpp"
#include "platform/DateTime.hpp"
#include "platform/store/StoreTypes.hpp"

namespace dunmere::economy {

class IAPManager : public frame::Manager<IAPManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* IAP_PURCHASE_COUNT = "IAPPurchaseCount";
    static constexpr const char* k_Environment = "production";
    static constexpr const char* CONNECTING_TEXT = "Connecting to Store";
    static constexpr const char* CANCELLED_TOAST = "Purchase Cancelled";

    // What the report of a completed purchase is made of.
    struct PurchaseReceipt {
        std::string productId;
        std::string transactionId;  // the store's order id, or the purchase token when the receipt has none
        std::string purchaseToken;
    };

    data::IAPProductIds iAPProductIds = *data::IAPProductIds::Asset();
    // What each product gives when a purchase has to be granted without its request.
    store::ProductContents productContents = store::ProductContents::LoadContent();

    // Buys the product: onSuccess after the store completed it, onFailed when it did not (not ready, unknown
    // product, cancelled, failed, or another purchase still in progress). Virtual so that tests can stand in a
    // store, as for the price below.
    virtual void PurchaseProduct(const std::string& productId, Action onSuccess, Action onFailed);
    // (ISO currency code, price text); ("USD", "0.01") when the store is not ready or does not list it.
    virtual std::pair<std::string, std::string> GetLocalPrice(const std::string& productId) const;
    bool IsInitialized() const;
    bool IsPurchaseInProgress() const { return purchaseInProgress_.has_value(); }
    void RestorePurchases();

    // Purchases the store completed that were never granted, as the store lists them (empty while it is not
    // ready).
    std::vector<platform::store::Product> PendingPurchases() const;
    // Grants the pending purchase of the product from its content, counts and reports it, then confirms it to
    // the store. False, with a log line, and the purchase stays pending, when there is none, its content is
    // unknown or the player data is not loaded.
    bool GrantPendingPurchase(const std::string& productId);

    // A product whose rewards depend on the game's state (a treasure card gives the card that is up) is
    // granted by its owner's claim rather than from content: the claim gives the rewards and answers true,
    // or answers false when it cannot (the purchase then stays pending with the store). A completed purchase
    // of such a product is claimed whether or not the view that asked for it is still there, so no paid
    // purchase is lost; the asking view is told afterwards, only to show it. Registering again replaces.
    using Claim = std::function<bool(const platform::store::Product&)>;
    static void SetClaim(const std::string& productId, Claim claim);
    static void ClearClaim(const std::string& productId);

    // Completed purchases, kept in the key-value store itself.
    static int IAPPurchaseCount();
    static void SetIAPPurchaseCount(int count);

    static PurchaseReceipt ReadReceipt(const platform::store::Product& product);
    // transactionId + "___" + day_month_year_hour_minute_second_millisecond of the device's local clock.
    static std::string ReportId(const std::string& transactionId, platform::DateTime local);

protected:
    void OnManagerAwake() override;
    // Life cycle: the first frame checks the connection, then starts the store if it is not up.
    void Start() override;
    void OnManagerDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void InitializePurchasing();
    void OnInitialized();
    void OnInitializeFailed(platform::store::InitializationFailureReason reason, const std::string& message);
    platform::store::PurchaseProcessingResult ProcessPurchase(const platform::store::Product& product);
    void OnPurchaseFailed(const platform::store::PurchaseFailure& failure);
    void FailPurchase();
    // Gives the content of a purchase no request waits for; false when it cannot (logged).
    bool GrantFromContent(const platform::store::Product& product);
    static std::unordered_map<std::string, Claim>& Claims();
    // What every completed purchase does once its content is granted: the count and the reports.
    void CountAndReport(const platform::store::Product& product);
    void SendPurchaseReport(const platform::store::Product& product);

    bool storeReady_ = false;
    std::optional<std::string> purchaseInProgress_;
    Action successAction;
    Action failedAction;
};

}  // namespace dunmere::economy
