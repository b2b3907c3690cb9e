/*
 * Turns a JSON file or document into the list of products for sale, all or nothing. FromFile reads
 * and parses the text and hands the document to FromJson, which has Parse check it entry by entry.
 * Parse reports bad input by throwing; FromJson catches that, and a failure at either stage is
 * logged and answered with the built-in packs.
 */
#include "platform/store/ProductCatalogue.hpp"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/FileBytes.hpp"
#include "platform/JsonParse.hpp"
#include <stdexcept>

namespace dunmere::platform::store {

namespace {

CatalogueEntry Entry(std::string id, std::string title, std::string description, double price, std::string code,
                     std::string priceText = {}) {
    CatalogueEntry e;
    e.id = std::move(id);
    e.metadata.localizedTitle = std::move(title);
    e.metadata.localizedDescription = std::move(description);
    e.metadata.localizedPrice = price;
    e.metadata.isoCurrencyCode = code;
    // The code was copied, not moved, into the metadata above because it is needed again here. EUR
    // with a price of 4.5 and no price text gives "EUR 4.50".
    e.metadata.localizedPriceString = priceText.empty() ? fmt::format("{} {:.2f}", code, price) : std::move(priceText);
    return e;
}

std::vector<CatalogueEntry> Parse(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("products") || !document.at("products").is_array())
        throw std::invalid_argument("no \"products\" list");
    // An empty "products" list passes and gives an empty catalogue without falling back to the
    // built-in packs; a store started with it reports NoProductsAvailable.
    std::vector<CatalogueEntry> entries;
    for (const auto& p : document.at("products")) {
        // Id, price and currency code are required, as at() throws when one is absent. The texts
        // read with value() may be left out, but one of the wrong type, such as a number for the
        // title, still throws and rejects the whole document.
        auto id = p.at("id").get<std::string>();
        if (id.empty()) throw std::invalid_argument("a product without an id");
        // Find returns the first match, so a second entry with the same id could not be reached.
        for (const auto& e : entries)
            if (e.id == id) throw std::invalid_argument("product " + id + " is listed twice");
        const double price = p.at("price").get<double>();
        // Written as a negation so that NaN, which fails every comparison, is refused as well. A
        // price of zero is accepted.
        if (!(price >= 0)) throw std::invalid_argument("product " + id + " has a negative price");
        auto code = p.at("isoCurrencyCode").get<std::string>();
        if (code.size() != 3) throw std::invalid_argument("product " + id + " has no three-letter currency code");
        // The id and code are moved from here, so the checks that name them in their messages must
        // stay above.
        entries.push_back(Entry(std::move(id), p.value("title", std::string()), p.value("description", std::string()), price,
                                std::move(code), p.value("priceText", std::string())));
    }
    return entries;
}

}  // namespace

// The price texts are given outright, so these show as "$0.99" and not as the derived "USD 0.99".
ProductCatalogue ProductCatalogue::Defaults() {
    ProductCatalogue c;
    c.entries_ = {
        Entry("com.dunmere.gempack1", "Pouch of Gems", "A pouch of gems", 0.99, "USD", "$0.99"),
        Entry("com.dunmere.gempack2", "Sack of Gems", "A sack of gems", 4.99, "USD", "$4.99"),
        Entry("com.dunmere.gempack3", "Chest of Gems", "A chest of gems", 9.99, "USD", "$9.99"),
        Entry("com.dunmere.gempack4", "Vault of Gems", "A vault of gems", 19.99, "USD", "$19.99"),
    };
    return c;
}

ProductCatalogue ProductCatalogue::FromJson(const nlohmann::json& document) {
    try {
        ProductCatalogue c;
        c.entries_ = Parse(document);
        return c;
    } catch (const std::exception& e) {
        spdlog::warn("Store catalogue is malformed ({}); selling the built-in gem packs", e.what());
        return Defaults();
    }
}

ProductCatalogue ProductCatalogue::FromFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFileBytes(file);
    if (!text) {
        spdlog::warn("Store catalogue {} cannot be read; selling the built-in gem packs", file.string());
        return Defaults();
    }
    std::string error;
    const std::optional<nlohmann::json> document = ParseJson<nlohmann::json>(*text, &error);
    if (!document) {
        spdlog::warn("Store catalogue {} is {}; selling the built-in gem packs", file.string(), error);
        return Defaults();
    }
    // JSON that parses but has the wrong shape is dealt with there, and that log line does not
    // name the file.
    return FromJson(*document);
}

// Compares ids exactly, including case. The pointer leads into entries_, so it is valid only as
// long as this catalogue lives unchanged.
const CatalogueEntry* ProductCatalogue::Find(std::string_view id) const {
    for (const auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace dunmere::platform::store
