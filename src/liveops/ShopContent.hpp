// ShopContent is the shop's designers' data: its gem packs, the item the energy chest sells, and the
// scroll content's section anchors (which sections the shop has and their heights). Read from
// content/liveops/shop.json through the checked content reader; a value that does not read keeps the
// built-in default below.
#pragma once

#include <string>
#include <vector>

#include "economy/RewardKinds.hpp"
#include "liveops/CurrencyIAPData.hpp"
#include "liveops/ShopSection.hpp"

namespace dunmere::liveops {

struct ShopContent {
    static constexpr const char* FILE_NAME = "liveops/shop.json";
    static constexpr int MAX_GEM_PACKS = 4;

    struct Anchor {
        ShopSection section = ShopSection::None;
        std::string title;
    };

    std::vector<CurrencyIAPData> gemPacks;
    economy::ItemRewardData chestItem;
    // The shop's own sections that carry an anchor, in the order they stack.
    std::vector<Anchor> anchors;

    static ShopContent Load(const std::string& fileName = FILE_NAME);
};

}  // namespace dunmere::liveops
