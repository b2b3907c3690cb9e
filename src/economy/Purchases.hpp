// The ways of paying for an action, usually set by designers in a feature's data: free, a currency price,
// a store product, or a rewarded advertisement (with a currency price to use instead when no video is
// ready). The matching purchase button shows the price and answers the feature yes or no.
#pragma once

#include <memory>
#include <string>

#include "economy/AdPlacement.hpp"
#include "economy/RewardKinds.hpp"

namespace dunmere::economy {

// Saved as its number.
enum class PurchaseType { None = 0, Free = 1, Currency = 2, IAP = 3, Ad = 4 };

class BasePurchase {
public:
    virtual ~BasePurchase() = default;
    virtual economy::PurchaseType PurchaseType() const = 0;
};

using PurchasePtr = std::shared_ptr<const BasePurchase>;

class FreePurchase : public BasePurchase {
public:
    economy::PurchaseType PurchaseType() const override { return economy::PurchaseType::Free; }
};

class CurrencyPurchase : public BasePurchase {
public:
    CurrencyPurchase() = default;
    CurrencyPurchase(int currencyId, int quantity) : currencyData(currencyId, quantity) {}
    explicit CurrencyPurchase(const CurrencyRewardData& price) : currencyData(price.currencyId, price.quantity) {}

    // The price: currency id and amount.
    CurrencyRewardData currencyData;

    economy::PurchaseType PurchaseType() const override { return economy::PurchaseType::Currency; }
};

class IAPPurchase : public BasePurchase {
public:
    IAPPurchase() = default;
    explicit IAPPurchase(std::string productId) : productId(std::move(productId)) {}

    // The store's product id.
    std::string productId;

    economy::PurchaseType PurchaseType() const override { return economy::PurchaseType::IAP; }
};

class AdPurchase : public BasePurchase {
public:
    AdPurchase() = default;
    explicit AdPurchase(economy::AdPlacement adPlacement) : adPlacement(adPlacement) {}

    economy::AdPlacement adPlacement = economy::AdPlacement::None;
    // The price used instead when no video is ready; none when there is no other way.
    std::shared_ptr<const CurrencyPurchase> alternatPurchaseData;

    economy::PurchaseType PurchaseType() const override { return economy::PurchaseType::Ad; }
};

}  // namespace dunmere::economy
