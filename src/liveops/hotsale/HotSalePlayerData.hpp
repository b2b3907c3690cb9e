// HotSalePlayerData is the hot sale's saved state: when the current deals expire, the renewals by
// advertisement since the last renewal by time, and the deals in slot order with what is left of each.
#pragma once

#include <vector>

#include "board/BoardIds.hpp"
#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::liveops::hotsale {

struct HotSaleSlotData {
    board::ItemId itemId;
    int remainStock = 1;
    bool IsDealPurchasable() const { return remainStock > 0; }
    bool operator==(const HotSaleSlotData&) const = default;
};
DUNMERE_RECORD(HotSaleSlotData, itemId, remainStock)

struct HotSalePlayerData {
    platform::DateTime endTime = platform::DateTime::MinValue;
    int adRefreshCount = 0;
    std::vector<HotSaleSlotData> dealPlayerDatas;
    bool operator==(const HotSalePlayerData&) const = default;
};
DUNMERE_RECORD(HotSalePlayerData, endTime, adRefreshCount, dealPlayerDatas)

}  // namespace dunmere::liveops::hotsale
