// The store that runs on this machine: it sells the products of the content catalogue, asks the player on a
// confirmation screen (or answers by its settings), and writes receipts in the shape a phone's store gives.
//
// A completed purchase's receipt is JSON text:
//   {"Store": "LocalStore", "TransactionID": <token>, "Payload": <text>}
// where the Payload text is the JSON {"json": <text>, "signature": ""} and its "json" text is
//   {"orderId": "LOCAL.1234-5678-9012-34567", "packageName", "productId", "purchaseTime" (Unix ms),
//    "purchaseState": 0, "purchaseToken": <token>, "quantity": 1}.
// The purchase is kept (and survives a restart) until the game answers Complete or confirms it.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/CallQueue.hpp"
#include "platform/store/PendingPurchases.hpp"
#include "platform/store/ProductCatalogue.hpp"
#include "platform/store/Store.hpp"
#include "platform/store/StorePresenter.hpp"
#include "platform/store/StoreSettings.hpp"

namespace dunmere::platform::store {

class LocalStore : public Store {
public:
    static constexpr const char* PACKAGE_NAME = "com.dunmere.game";

    LocalStore(StoreSettings settings, ProductCatalogue catalogue);

    void Initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) override;
    bool IsInitialized() const override { return initialized_; }
    const Product* FindProduct(std::string_view productId) const override;
    std::vector<Product> Products() const override { return products_; }
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool ok, const std::string& message)> done) override;
    void Update() override { calls_.Drain(); }

    // --- The screen's side -----------------------------------------------------------------------------
    void SetPresenter(StorePresenter* presenter) { presenter_ = presenter; }
    // The product on the confirmation screen, or null.
    const Product* Confirming() const;
    // The player's Buy (true) or Cancel (false).
    void AnswerConfirmation(bool buy);

private:
    Product* FindMutable(std::string_view productId);
    void Fail(std::string productId, PurchaseFailureReason reason, std::string message);
    void Answer(const std::string& productId, PurchaseAnswer answer);
    void Complete(const std::string& productId);
    void Offer(const PendingPurchase& purchase);
    std::string MakeToken();
    std::string MakeOrderId();

    StoreSettings settings_;
    ProductCatalogue catalogue_;
    ads::CallQueue calls_;
    StoreCallbacks callbacks_;
    StorePresenter* presenter_ = nullptr;
    std::vector<Product> products_;
    PendingPurchases pending_;
    bool initialized_ = false;
    std::optional<std::string> inProgress_;  // the product being bought, from the request to its answer
    bool confirming_ = false;                // inProgress_ is on the confirmation screen
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace dunmere::platform::store
