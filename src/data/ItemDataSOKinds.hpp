// ItemDataSOKinds maps an item kind to the asset class its catalogue entries are read into, so each
// kind's own asset members (a source's stacks, a collectible's reward) come from the same catalogue file.
// Kinds register at start-up, before the catalogue loads; a kind without an entry reads as a
// SimpleItemDataSO (the shared members only).
#pragma once

#include <functional>
#include <memory>

#include "data/BaseItemDataSO.hpp"

namespace dunmere::data {

class ItemDataSOKinds {
public:
    using Make = std::function<std::unique_ptr<BaseItemDataSO>()>;

    // A later registration for the same kind replaces the earlier one.
    static void Register(ItemType type, Make make);
    template <typename Asset> static void Register(ItemType type) {
        Register(type, [] { return std::make_unique<Asset>(); });
    }
    static bool IsRegistered(ItemType type);
    // A fresh asset of the kind's class.
    static std::unique_ptr<BaseItemDataSO> Create(ItemType type);
};

}  // namespace dunmere::data
