/*
 * Reads the product list from content, with the built-in ids to fall back on, and keeps one shared
 * instance. Asset loads on first use, so a SetAsset before that skips the content file, and
 * setting null makes the next Asset call load again.
 */
#include "data/IAPProductIds.hpp"

#include <spdlog/spdlog.h>

#include "data/AssetJson.hpp"
#include "data/ContentFile.hpp"

namespace dunmere::data {

IAPProductIds IAPProductIds::Defaults() {
    return {{"com.dunmere.gempack1", "com.dunmere.gempack2", "com.dunmere.gempack3", "com.dunmere.gempack4"}};
}

IAPProductIds IAPProductIds::FromJsonText(std::string_view text, const IAPProductIds& base, const char* what) {
    const platform::Json doc = platform::ParseJson(text).value_or(platform::Json());
    // A bare ["a"] is wrapped as {"productIds":["a"]} so that both forms go through the same
    // record read. Text that does not parse is passed on unchanged.
    const std::string wrapped = doc.is_array() ? platform::Json{{"productIds", doc}}.dump() : std::string(text);
    IAPProductIds ids = ReadAssetOver(wrapped, base, what);
    if (ids.productIds.empty()) {
        spdlog::warn("{} lists no product; the defaults are used", what);
        return base;
    }
    return ids;
}

IAPProductIds IAPProductIds::LoadContent() {
    const auto text = ReadContentFile(CONTENT_FILE, "store products");
    if (!text) return Defaults();
    return FromJsonText(*text, Defaults(), CONTENT_FILE);
}

static std::shared_ptr<IAPProductIds>& InstalledProductIds() {
    static std::shared_ptr<IAPProductIds> asset;
    return asset;
}

std::shared_ptr<IAPProductIds> IAPProductIds::Asset() {
    auto& asset = InstalledProductIds();
    if (!asset) asset = std::make_shared<IAPProductIds>(LoadContent());
    return asset;
}

// Code that still holds the earlier pointer keeps the old list.
void IAPProductIds::SetAsset(std::shared_ptr<IAPProductIds> asset) { InstalledProductIds() = std::move(asset); }

}  // namespace dunmere::data
