/*
 * Keeps the unconfirmed purchases in memory and mirrors them as one JSON text under a single key.
 * Load replaces the memory list with the saved one, and a change writes the whole list back. Load
 * therefore has to come before the first change, or the saved entries are overwritten.
 */
#include "platform/store/PendingPurchases.hpp"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/JsonParse.hpp"

#include "platform/Platform.hpp"

namespace dunmere::platform::store {

std::string TokenTail(std::string_view token) {
    // For example, "abcdef" gives "...cdef"; a token of four characters or fewer appears whole.
    return "..." + std::string(token.size() > 4 ? token.substr(token.size() - 4) : token);
}

void PendingPurchases::Load() {
    purchases_.clear();
    auto& store = Platform::KeyValues();
    const std::string text = store.GetString(KEY);
    if (text.empty()) return;
    try {
        std::string error;
        const auto document = ParseJson<nlohmann::json>(text, &error);
        // Thrown so that broken JSON and missing fields end in the same handler below.
        if (!document) throw std::invalid_argument(error);
        for (const auto& p : document->at("purchases"))
            purchases_.push_back({p.at("productId").get<std::string>(), p.at("transactionId").get<std::string>(),
                                  p.at("receipt").get<std::string>()});
    } catch (const std::exception& e) {
        spdlog::error("Unconfirmed store purchases do not parse ({}); kept under {}", e.what(), BACKUP_KEY);
        // The backup is written before KEY is deleted, so the text is under at least one key
        // throughout. It replaces an earlier backup.
        store.SetString(BACKUP_KEY, text);
        // Entries read before the bad one are dropped too, so no partial list remains.
        purchases_.clear();
        store.DeleteKey(KEY);
    }
}

const PendingPurchase* PendingPurchases::ForProduct(std::string_view productId) const {
    for (const auto& p : purchases_)
        if (p.productId == productId) return &p;
    return nullptr;
}

void PendingPurchases::Add(PendingPurchase purchase) {
    purchases_.push_back(std::move(purchase));
    Save();
}

bool PendingPurchases::Remove(std::string_view transactionId) {
    const auto removed = std::erase_if(purchases_, [&](const PendingPurchase& p) { return p.transactionId == transactionId; });
    // An unknown id leaves the saved text untouched.
    if (removed) Save();
    return removed > 0;
}

void PendingPurchases::Save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : purchases_)
        list.push_back({{"productId", p.productId}, {"transactionId", p.transactionId}, {"receipt", p.receipt}});
    Platform::KeyValues().SetString(KEY, nlohmann::json{{"purchases", list}}.dump());
}

}  // namespace dunmere::platform::store
