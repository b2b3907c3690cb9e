/*
 * Reads the product table from JSON and looks up rewards by product id. LoadContent fetches the
 * text and Parse checks it entry by entry, passing over a bad one without stopping, so a listed
 * product has at least one reward. An unreadable file or a wrong outer shape gives an empty table,
 * in which Find returns null for any id.
 */
#include "economy/store/ProductContents.hpp"

#include <spdlog/spdlog.h>

#include "platform/JsonParse.hpp"

#include "data/ContentFile.hpp"
#include "data/RewardJson.hpp"

namespace dunmere::economy::store {

// The pointer leads into products_, so it is valid only while this table lives and is not changed.
const RewardList* ProductContents::Find(std::string_view productId) const {
    for (const auto& [id, rewards] : products_)
        if (id == productId) return &rewards;
    return nullptr;
}

ProductContents ProductContents::Parse(const std::string& text, const char* source, std::vector<std::string>* errors) {
    auto error = [&](const std::string& message) {
        spdlog::error("product contents {}: {}", source, message);
        if (errors) errors->push_back(message);
    };
    ProductContents table;
    // Text that does not parse becomes a null value and fails the shape check below, so both cases
    // share one error.
    const auto root = platform::ParseJson(text).value_or(platform::Json());
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array()) {
        error("the file is not an object with a \"products\" list");
        return table;
    }
    const auto& products = root["products"];
    for (size_t i = 0; i < products.size(); ++i) {
        const auto& entry = products[i];
        const std::string where = "product [" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("productId") || !entry["productId"].is_string() ||
            entry["productId"].get<std::string>().empty()) {
            error(where + " has no \"productId\"");
            continue;
        }
        const std::string id = entry["productId"].get<std::string>();
        // Only kept entries are compared: when the first entry of an id was dropped for a bad
        // reward, a later one can still be taken.
        if (table.Find(id)) {
            error(where + ": " + id + " is listed twice; the first entry is kept");
            continue;
        }
        std::vector<std::string> rewardErrors;
        RewardList rewards = entry.contains("rewards") ? data::ReadRewards(entry["rewards"], &rewardErrors) : RewardList{};
        for (const auto& e : rewardErrors) error(id + ": " + e);
        if (!rewardErrors.empty() || rewards.empty()) {
            if (rewardErrors.empty()) error(id + " gives no reward");
            continue;
        }
        table.products_.emplace_back(id, std::move(rewards));
    }
    return table;
}

ProductContents ProductContents::LoadContent(std::vector<std::string>* errors) {
    const auto text = data::ReadContentFile(FILE_NAME, "product contents");
    if (!text) {
        if (errors) errors->push_back(std::string("cannot read ") + FILE_NAME);
        return {};
    }
    return Parse(*text, FILE_NAME, errors);
}

}  // namespace dunmere::economy::store
