// Purchases in the designers' data: an object naming its kind under "type" beside its fields:
//   {"type": "FreePurchase"}
//   {"type": "CurrencyPurchase", "currencyData": {"currencyId": 5, "quantity": 10}}
//   {"type": "IAPPurchase", "productId": "com.dunmere.gempack1"}
//   {"type": "AdPurchase", "adPlacement": 5, "alternatPurchaseData": {"currencyData": {...}}}
#pragma once

#include <string>

#include "platform/Json.hpp"

#include "economy/Purchases.hpp"

namespace dunmere::data {

// None, with the reason in `error`, for an object that is not a purchase of a known kind.
economy::PurchasePtr ReadPurchase(const nlohmann::ordered_json& j, std::string* error = nullptr);

}  // namespace dunmere::data
