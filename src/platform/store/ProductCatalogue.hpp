// The products the local store sells, with their titles and prices, read from the content folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/store/StoreTypes.hpp"

namespace dunmere::platform::store {

struct CatalogueEntry {
    std::string id;
    ProductMetadata metadata;
};

// The document: {"products": [{"id", "title", "description", "price", "isoCurrencyCode", "priceText"}]}.
// price is a decimal number; priceText, the price as the store shows it, defaults to the code, a blank and
// the price with two decimals.
class ProductCatalogue {
public:
    // A document that does not parse, is not of that shape, lists an id twice or a negative price gives the
    // built-in catalogue of the four gem packs as a whole, with one log line.
    static ProductCatalogue FromJson(const nlohmann::json& document);
    // A missing or unreadable file is logged and gives the built-in catalogue too.
    static ProductCatalogue FromFile(const std::filesystem::path& file);
    static ProductCatalogue Defaults();

    const CatalogueEntry* Find(std::string_view id) const;
    const std::vector<CatalogueEntry>& Entries() const { return entries_; }

private:
    std::vector<CatalogueEntry> entries_;
};

}  // namespace dunmere::platform::store
