/*
 * Looks categories up in table order, so the first entry wins if an id is repeated, and loads the
 * tuning; without the content file the struct's own defaults stand.
 */
#include "liveops/hotsale/HotSaleData.hpp"

#include "data/AssetJson.hpp"
#include "data/ContentFile.hpp"

namespace dunmere::liveops::hotsale {

const HotSaleCategory* HotSaleData::Category(int categoryId) const {
    for (const auto& category : hotsaleItemTiers)
        if (category.categoryId == categoryId) return &category;
    return nullptr;
}

HotSaleData HotSaleData::LoadContent() {
    const auto text = data::ReadContentFile(CONTENT_FILE, "hot sale");
    if (!text) return {};
    return data::ReadAssetOver(*text, HotSaleData{}, CONTENT_FILE);
}

}  // namespace dunmere::liveops::hotsale
