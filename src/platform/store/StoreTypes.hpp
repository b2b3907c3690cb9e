// The values the store hands to the game: product definitions and the products the store lists for them,
// the callbacks of start-up and purchases, and the reasons a start-up or a purchase fails.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dunmere::platform::store {

enum class ProductType { Consumable, NonConsumable, Subscription };

// What the game asks the store to list.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// The store's facts of a product, in the player's currency.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;  // as the store shows it, "$4.99"
    std::string isoCurrencyCode;       // "USD"
    double localizedPrice = 0;         // 4.99
};

// A product the game defined. transactionId and receipt belong to its latest purchase that the game has not
// confirmed yet; transactionId is the purchase token, a secret never to be logged in the clear.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;  // false when the store does not sell it
    bool hasReceipt = false;
    std::string transactionId;
    std::string receipt;  // JSON text: {"Store", "TransactionID", "Payload"}, see LocalStore.hpp
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,    // the store has not started, or cannot show its purchase sheet
    ExistingPurchasePending,  // a purchase is in progress, or one of this product awaits confirmation
    ProductUnavailable,       // the store does not sell this product
    UserCancelled,
    PaymentDeclined,
    Unknown,
};

struct PurchaseFailure {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// Complete: the game has granted the content, the store may forget the purchase. Pending: the store keeps it
// (and offers it again at the next start-up) until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

struct StoreCallbacks {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
    // A completed purchase: of a purchase the game started, or one left unconfirmed at an earlier launch.
    std::function<PurchaseProcessingResult(const Product&)> onPurchaseCompleted;
    std::function<void(const PurchaseFailure&)> onPurchaseFailed;
};

// A price as decimal text with the digits the store gave, no more and no fewer: "4.99", "1.499", "15000"
// (never rounded to cents, never in exponent form).
std::string PriceText(double price);

// "UserCancelled", "NoProductsAvailable", ...: the names the game writes into its logs.
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);
std::string_view InitializationFailureReasonName(InitializationFailureReason reason);

}  // namespace dunmere::platform::store
