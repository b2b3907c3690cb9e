// KeptAsset is how an item kind keeps its catalogue entry: as its own asset class, or, for an entry that
// was not read as one (a content error, logged), as a copy of the shared members in the kind's class, so
// that the kind works on with its defaults.
#pragma once

#include <memory>

#include <spdlog/spdlog.h>

#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::sources {

template <typename Asset>
const Asset* KeepAssetAs(const data::BaseItemDataSO& asset, std::unique_ptr<Asset>& own, const char* kindName) {
    own.reset();
    if (const auto* kept = dynamic_cast<const Asset*>(&asset)) return kept;
    spdlog::error("{} {}_{}: its catalogue entry is not a {}'s; its own members keep their defaults", kindName,
                  asset.itemId.categoryId, asset.itemId.tier, kindName);
    own = std::make_unique<Asset>();
    static_cast<data::BaseItemDataSO&>(*own) = asset;
    return own.get();
}

}  // namespace dunmere::board::sources
