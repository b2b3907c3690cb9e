// HotSaleData is the designers' tuning of the hot sale: from which level it runs, how long one set of deals
// lasts, the price of renewing it early, and the item categories it sells in table order, each with the
// tiers it may offer and the currency its deals are sold for.
#pragma once

#include <string>
#include <vector>

#include "platform/JsonRecord.hpp"

namespace dunmere::liveops::hotsale {

struct HotSaleCategory {
    int categoryId = 0;
    std::vector<int> tiers;
    // 5 gems: the item's buying price; 4 coins: that price times coinsPerGem.
    int currencyId = 5;
    bool operator==(const HotSaleCategory&) const = default;
};
DUNMERE_RECORD(HotSaleCategory, categoryId, tiers, currencyId)

struct HotSaleData {
    static constexpr const char* CONTENT_FILE = "liveops/hot-sale.json";
    static constexpr int COIN_ID = 4, GEM_ID = 5;

    int unlockAt = 5;
    int refreshTime = 240;  // minutes
    int refreshCurrencyId = GEM_ID;
    int refreshPrice = 20;
    int coinsPerGem = 10;
    std::vector<HotSaleCategory> hotsaleItemTiers;

    bool CanConsiderItem(int categoryId) const { return Category(categoryId) != nullptr; }
    const HotSaleCategory* Category(int categoryId) const;

    static HotSaleData LoadContent();
};
DUNMERE_RECORD(HotSaleData, unlockAt, refreshTime, refreshCurrencyId, refreshPrice, coinsPerGem, hotsaleItemTiers)

}  // namespace dunmere::liveops::hotsale
