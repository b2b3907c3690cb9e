// ShopSection names the places of the shop that other features open it at; the numbers are what callers
// outside the shop pass (the top bar, the gem currency's shortage).
#pragma once

namespace dunmere::liveops {

enum class ShopSection : int { None = 0, Gems = 1, Energy = 2, DailyDeal = 3, HotSale = 4 };

// A number from outside as a section; unknown numbers read as None (the top of the shop).
inline ShopSection ShopSectionFromInt(int value) {
    return value >= 1 && value <= 4 ? static_cast<ShopSection>(value) : ShopSection::None;
}

}  // namespace dunmere::liveops
