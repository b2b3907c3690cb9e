// IAPProductIds lists the store products the game sells (gem packs, offers, treasure cards); the store is
// started with exactly these. Remote configuration may replace the list at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JsonRecord.hpp"

namespace dunmere::data {

struct IAPProductIds {
    static constexpr const char* CONTENT_FILE = "economy/store-products.json";

    std::vector<std::string> productIds;

    // The four gem packs, used when the content file cannot be read.
    static IAPProductIds Defaults();
    // {"productIds": [...]} or the bare array of ids that remote configuration sends. A document that does not
    // read, or lists no product, gives `base`, logged.
    static IAPProductIds FromJsonText(std::string_view text, const IAPProductIds& base, const char* what);
    static IAPProductIds LoadContent();

    // The one list of the game, made from content on first use; remote configuration replaces its ids
    // before the store starts with them.
    static std::shared_ptr<IAPProductIds> Asset();
    static void SetAsset(std::shared_ptr<IAPProductIds> asset);
};
DUNMERE_RECORD(IAPProductIds, productIds)

}  // namespace dunmere::data
