// HotSaleSelection draws a set of hot-sale deals: first from the items the open orders ask for (mostly one
// tier lower than asked), then, for the slots left, from the discovered categories in table order. Every
// walk is bounded: when the items and categories cannot fill every slot, fewer deals are drawn.
#pragma once

#include <functional>
#include <vector>

#include "board/BoardIds.hpp"
#include "liveops/hotsale/HotSaleData.hpp"
#include "liveops/hotsale/HotSalePlayerData.hpp"

namespace dunmere::liveops::hotsale {

class HotSaleSelection {
public:
    static constexpr int DEAL_COUNT = 6;
    // Draws of 0..99 above this lower an order item's tier by one (79 in 100).
    static constexpr int KEEP_TIER_BELOW = 20;

    // A whole number from min (inclusive) to max (exclusive).
    using Random = std::function<int(int min, int max)>;
    // Whether an item can be sold (it has a price); an item without one is never drawn.
    using HasPrice = std::function<bool(board::ItemId)>;

    // The order items in the order given, each once, only those of the sale's categories.
    static std::vector<board::ItemId> OrderItems(const HotSaleData& data, const std::vector<board::ItemId>& asked);
    static std::vector<HotSaleSlotData> SelectSaleItems(const HotSaleData& data, const std::vector<board::ItemId>& orderItems,
                                                        const std::vector<int>& unlockedCategories, const Random& random,
                                                        const HasPrice& hasPrice);
};

}  // namespace dunmere::liveops::hotsale
