/*
 * Builds the advertisement tuning from the built-in defaults with the content file read over them,
 * and holds one shared copy. Asset loads it on first use, while SetAsset swaps the pointer, so
 * code that already holds the earlier asset keeps the earlier values.
 */
#include "data/AdLimitConfigsData.hpp"

#include "data/AssetJson.hpp"
#include "data/ContentFile.hpp"

namespace dunmere::data {

using economy::AdPlacement;

bool AdLimitConfigsData::TryToGetAdLimitConfigData(AdPlacement placement, AdLimitConfigData& out) const {
    // On false, out keeps whatever the caller put in it.
    const auto it = adLimitConfigDatas.find(placement);
    if (it == adLimitConfigDatas.end()) return false;
    out = it->second;
    return true;
}

AdLimitConfigsData AdLimitConfigsData::Defaults() {
    AdLimitConfigsData d;
    // A period of 1440 minutes is a whole day, so the five videos are counted from midnight to
    // midnight.
    for (AdPlacement p : {AdPlacement::ClaimBubble, AdPlacement::ChestTimerSkip, AdPlacement::HeroChestTimerSkip,
                          AdPlacement::HotSaleRefresh, AdPlacement::SourceRecharge, AdPlacement::EnergyPurchase,
                          AdPlacement::TreasureHunt})
        d.adLimitConfigDatas[p] = AdLimitConfigData{5, 1440};
    return d;
}

AdLimitConfigsData AdLimitConfigsData::FromJsonText(std::string_view text, const AdLimitConfigsData& base,
                                                    const char* what) {
    return ReadAssetOver(text, base, what);
}

AdLimitConfigsData AdLimitConfigsData::LoadContent() {
    const auto text = ReadContentFile(CONTENT_FILE, "ad limits");
    if (!text) return Defaults();
    return FromJsonText(*text, Defaults(), CONTENT_FILE);
}

namespace {
std::shared_ptr<AdLimitConfigsData>& Installed() {
    // Made on the first call, so it does not depend on the order in which other statics are
    // initialised.
    static std::shared_ptr<AdLimitConfigsData> asset;
    return asset;
}
}  // namespace

std::shared_ptr<AdLimitConfigsData> AdLimitConfigsData::Asset() {
    auto& asset = Installed();
    // SetAsset with null empties the holder, and the next call here loads the content again.
    if (!asset) asset = std::make_shared<AdLimitConfigsData>(LoadContent());
    return asset;
}

void AdLimitConfigsData::SetAsset(std::shared_ptr<AdLimitConfigsData> asset) { Installed() = std::move(asset); }

}  // namespace dunmere::data
