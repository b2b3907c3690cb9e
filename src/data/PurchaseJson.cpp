/*
 * Turns one JSON object into the purchase its "type" names, or into null when it cannot be read.
 * ReadPurchase chooses the kind and fills the new object, and ReadPrice reads the price both for a
 * currency purchase and for the one nested in an ad purchase. A purchase is handed out only after
 * its checks have passed, so a caller never gets a half-filled one.
 */
#include "data/PurchaseJson.hpp"

namespace dunmere::data {
namespace {

using Json = nlohmann::ordered_json;

// The result is false in every case, so a bool reader can report and give up in one statement.
// With a null `error` the message is dropped.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Both members are checked before either is written, so `out` is unchanged on failure. A quantity
// of 10.0 is refused like "10", because the parser stores it as a floating-point number.
bool ReadPrice(const Json& j, economy::CurrencyPurchase& out, std::string* error) {
    auto it = j.find("currencyData");
    if (it == j.end() || !it->is_object()) return Fail(error, "a currency purchase needs \"currencyData\"");
    const Json& price = *it;
    for (const char* name : {"currencyId", "quantity"})
        if (!price.contains(name) || !price[name].is_number_integer())
            return Fail(error, std::string("\"currencyData.") + name + "\" is not a whole number");
    out.currencyData.currencyId = price["currencyId"].get<int>();
    out.currencyData.quantity = price["quantity"].get<int>();
    return true;
}

}  // namespace

economy::PurchasePtr ReadPurchase(const Json& j, std::string* error) {
    // The order matters: operator[] on a const object needs the key to exist, so contains() has to
    // come first.
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        Fail(error, "a purchase is an object with its kind under \"type\"");
        return nullptr;
    }
    const std::string type = j["type"].get<std::string>();
    if (type == "FreePurchase") return std::make_shared<economy::FreePurchase>();
    if (type == "CurrencyPurchase") {
        auto p = std::make_shared<economy::CurrencyPurchase>();
        return ReadPrice(j, *p, error) ? p : nullptr;
    }
    if (type == "IAPPurchase") {
        if (!j.contains("productId") || !j["productId"].is_string()) {
            Fail(error, "a store purchase needs \"productId\"");
            return nullptr;
        }
        return std::make_shared<economy::IAPPurchase>(j["productId"].get<std::string>());
    }
    if (type == "AdPurchase") {
        auto p = std::make_shared<economy::AdPurchase>();
        // Without "adPlacement" the purchase keeps its default placement, but an explicit null is
        // refused.
        if (auto it = j.find("adPlacement"); it != j.end()) {
            if (!it->is_number_integer()) {
                Fail(error, "\"adPlacement\" is not a number");
                return nullptr;
            }
            p->adPlacement = static_cast<economy::AdPlacement>(it->get<int>());
        }
        // Null counts as left out here. The nested object needs no "type" of its own, since
        // ReadPrice looks only for "currencyData".
        if (auto it = j.find("alternatPurchaseData"); it != j.end() && !it->is_null()) {
            auto price = std::make_shared<economy::CurrencyPurchase>();
            if (!it->is_object() || !ReadPrice(*it, *price, error)) return nullptr;
            p->alternatPurchaseData = std::move(price);
        }
        return p;
    }
    Fail(error, "unknown purchase kind \"" + type + "\"");
    return nullptr;
}

}  // namespace dunmere::data
