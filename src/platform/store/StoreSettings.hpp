// The settings of the local store, read from the "store" section of the configuration file.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dunmere::platform::store {

// How a purchase is answered when no player is meant to look at the confirmation screen.
enum class PurchaseAnswer {
    None,     // the confirmation screen is shown and the player answers
    Approve,  // every purchase completes
    Cancel,   // every purchase fails as cancelled by the player
    Decline,  // every purchase fails as a declined payment
};

struct StoreSettings {
    std::string storeName = "LocalStore";        // the receipt's "Store"
    std::string catalogue = "store/products.json";  // in the content folder
    PurchaseAnswer answerWithoutScreen = PurchaseAnswer::None;

    // A member that is missing keeps its default. A section that is not an object, a member of the wrong
    // type or an unknown answer name gives the defaults as a whole, with one log line.
    static StoreSettings FromJson(const nlohmann::json& section);
};

}  // namespace dunmere::platform::store
