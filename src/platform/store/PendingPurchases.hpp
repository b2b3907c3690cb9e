// The purchases the game has not confirmed yet, kept in the key-value store so that the store can offer them
// again at the next start-up, as a real store does with a purchase whose content was never granted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dunmere::platform::store {

struct PendingPurchase {
    std::string productId;
    std::string transactionId;  // the purchase token
    std::string receipt;
};

class PendingPurchases {
public:
    // The list as JSON text in Platform::KeyValues(); a text that does not parse is moved to BACKUP_KEY,
    // logged, and the list starts empty.
    static constexpr const char* KEY = "LocalStorePendingPurchases";
    static constexpr const char* BACKUP_KEY = "LocalStorePendingPurchases.Backup";

    void Load();
    const std::vector<PendingPurchase>& All() const { return purchases_; }
    const PendingPurchase* ForProduct(std::string_view productId) const;
    // Each change is written through at once.
    void Add(PendingPurchase purchase);
    bool Remove(std::string_view transactionId);

private:
    void Save() const;
    std::vector<PendingPurchase> purchases_;
};

// The last four characters of a purchase token, for the log: the token itself is a secret.
std::string TokenTail(std::string_view token);

}  // namespace dunmere::platform::store
