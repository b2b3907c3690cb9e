#include "liveops/hotsale/HotSaleSelection.hpp"

#include <algorithm>

namespace dunmere::liveops::hotsale {

namespace {
// Random draws give up after this many tries per slot; the rest is then filled in order, if it can be.
constexpr int TRIES_PER_SLOT = 16;

struct Picks {
    std::vector<HotSaleSlotData> deals;
    const HotSaleSelection::HasPrice& hasPrice;

    bool Has(board::ItemId id) const {
        return std::any_of(deals.begin(), deals.end(), [&](const HotSaleSlotData& d) { return d.itemId == id; });
    }
    // Adds the deal when the id is new and sellable.
    bool Add(board::ItemId id) {
        if (id.tier < 1 || Has(id) || (hasPrice && !hasPrice(id))) return false;
        deals.push_back({id, 1});
        return true;
    }
};

board::ItemId Lowered(board::ItemId id) { return {id.categoryId, std::max(1, id.tier - 1)}; }
}  // namespace

std::vector<board::ItemId> HotSaleSelection::OrderItems(const HotSaleData& data, const std::vector<board::ItemId>& asked) {
    std::vector<board::ItemId> items;
    for (const auto& id : asked)
        if (data.CanConsiderItem(id.categoryId) && std::find(items.begin(), items.end(), id) == items.end()) items.push_back(id);
    return items;
}

std::vector<HotSaleSlotData> HotSaleSelection::SelectSaleItems(const HotSaleData& data, const std::vector<board::ItemId>& orderItems,
                                                               const std::vector<int>& unlockedCategories, const Random& random,
                                                               const HasPrice& hasPrice) {
    Picks picks{{}, hasPrice};
    picks.deals.reserve(DEAL_COUNT);

    // From the orders: mostly one tier below what is asked, so the player merges the last step.
    const size_t fromOrders = std::min<size_t>(orderItems.size(), DEAL_COUNT);
    for (int tries = 0; picks.deals.size() < fromOrders && tries < TRIES_PER_SLOT * DEAL_COUNT; ++tries) {
        board::ItemId id = orderItems[size_t(random(0, int(orderItems.size())))];
        if (random(0, 100) > KEEP_TIER_BELOW) id = Lowered(id);
        picks.Add(id);
    }
    for (size_t i = 0; i < orderItems.size() && picks.deals.size() < fromOrders; ++i)
        if (!picks.Add(Lowered(orderItems[i]))) picks.Add(orderItems[i]);

    // From the discovered categories, a pass in table order at a time: the first categories fill first.
    std::vector<const HotSaleCategory*> categories;
    for (int categoryId : unlockedCategories)
        if (const HotSaleCategory* category = data.Category(categoryId); category && !category->tiers.empty())
            categories.push_back(category);
    if (categories.empty()) return picks.deals;
    for (int pass = 0; picks.deals.size() < DEAL_COUNT && pass < TRIES_PER_SLOT; ++pass)
        for (const HotSaleCategory* category : categories) {
            if (picks.deals.size() >= DEAL_COUNT) break;
            const auto& tiers = category->tiers;
            picks.Add({category->categoryId, tiers[size_t(random(0, int(tiers.size())))]});
        }
    for (const HotSaleCategory* category : categories)
        for (int tier : category->tiers) {
            if (picks.deals.size() >= DEAL_COUNT) return picks.deals;
            picks.Add({category->categoryId, tier});
        }
    return picks.deals;
}

}  // namespace dunmere::liveops::hotsale
