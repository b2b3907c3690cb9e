// ShopNeighbours is where the shop and the energy purchase reach features of other subsystems: the
// publisher's event records of their views and purchases, the resource and energy analytics, and the
// reward flights. Each call has this one seam, so the publisher's scheme plugs in here.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "economy/RewardKinds.hpp"
#include "engine/Math.hpp"

namespace dunmere::liveops {

class CurrencyIAPData;

struct ShopNeighbours {
    // --- Publisher events ---
    static void ShopGemsPurchased(const CurrencyIAPData& pack);
    static void EnergyByGemsPromotionViewed(const std::string& triggeredBy, const std::string& source, int gems, int energy);
    static void EnergyByGemsPurchased(const std::string& triggeredBy, const std::string& source, int gems, int energy);
    static void EnergyByAdPromotionViewed(int energy);
    static void EnergyByAdPurchased(int energy);
    static void ItemByGemsPromotionViewed(const std::string& triggeredBy, const std::string& source, int gems, board::ItemId item);
    static void ItemByGemsPurchased(const std::string& triggeredBy, const std::string& source, int gems, board::ItemId item);

    // --- Resource and energy analytics ---
    static void ResourceSource(int currencyId, int amount, const std::string& itemType, const std::string& itemId);
    static void ResourceSink(int currencyId, int amount, const std::string& itemType, const std::string& itemId);
    static void EnergyBoughtWithGems(int gems);

    // --- Giving ---
    // Adds the currency and flies it from the world position to its top-bar counter.
    static void GiveCurrencyWithFlight(const economy::CurrencyRewardData& reward, engine::Vec3 from);
};

}  // namespace dunmere::liveops
