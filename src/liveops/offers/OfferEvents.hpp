// OfferEvents is where the store offers, their views and the hot sale report what the player was shown and
// bought to the publisher's event scheme: one call per event, with the values the scheme takes.
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"

namespace dunmere::liveops::offers {

struct IAPOfferRewardData;

struct OfferEvents {
    // A timed offer's popup was shown or its bundle bought: what triggered it, where, the bundle, the whole
    // seconds left in its window and the purchases made in it (after this one, for a purchase).
    static void OfferViewed(const std::string& triggeredBy, const std::string& source, const IAPOfferRewardData& bundle,
                            long long secondsLeft, int purchases);
    static void OfferPurchased(const std::string& triggeredBy, const std::string& source, const IAPOfferRewardData& bundle,
                               long long secondsLeft, int purchases);
    // The hot sale's renewal for gems and for an advertisement: shown and bought, with the deals' items.
    static void HotSaleGemsUseViewed(int gems, const std::vector<board::ItemId>& items, long long secondsLeft);
    static void HotSaleGemsUsePurchased(int gems, const std::vector<board::ItemId>& items, long long secondsLeft);
    static void HotSaleByAdViewed(const std::vector<board::ItemId>& items, long long secondsLeft);
    static void HotSaleByAdPurchased(const std::vector<board::ItemId>& items, long long secondsLeft);
    // One item shown or sold for currency (a hot-sale deal): from which card, where, the price and the item.
    static void ItemByCurrencyViewed(const std::string& from, const std::string& source, int price, board::ItemId item);
    static void ItemByCurrencyPurchased(const std::string& from, const std::string& source, int price, board::ItemId item);
};

}  // namespace dunmere::liveops::offers
