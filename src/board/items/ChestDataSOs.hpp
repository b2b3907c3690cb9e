// What designers say about one tier of each chest kind: the static, dynamic and hero chests (contents
// and opening timer) and the item chest (groups of ids, no timer). Each extends the item asset and, for
// the timed ones, the spawner's view of the same contents, so the chest hands its asset to its spawner.
#pragma once

#include <memory>
#include <vector>

#include <spdlog/spdlog.h>

#include "board/items/ChestTimer.hpp"
#include "data/BaseItemDataSO.hpp"
#include "data/SpawnerDatas.hpp"

namespace dunmere::board::items {

// Contents: `value` is the quantity of the id in a full chest.
class StaticChestDataSO : public data::BaseItemDataSO, public data::StaticChestDataSO, public ChestTimerData {
public:
    // The ids of the contents in order (the item info popup's list).
    std::vector<ItemId> GetSpwanItemList() const override;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

// Contents: `value` is the weight of the id in each draw; a new chest gives min (inclusive) to max
// (exclusive) items.
class DynamicChestDataSO : public data::BaseItemDataSO, public data::DynamicChestDataSO, public ChestTimerData {
public:
    DynamicChestDataSO() { isTimerEnable = true; }

    int32_t min = 0;
    int32_t max = 0;

    std::vector<ItemId> GetSpwanItemList() const override;
    // Bounds the wrong way round, or no weight above 0: logged when read; such a chest gives nothing.
    bool HasContentError() const;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

// A static chest that belongs to one story character.
class HeroChestDataSO : public data::BaseItemDataSO, public data::HeroChestDataSO, public ChestTimerData {
public:
    int32_t characterId = 0;

    std::vector<ItemId> GetSpwanItemList() const override;

protected:
    void ReadMembers(const data::ContentValue& j) override;
};

// Groups of ids, given in order: each tap gives one id of the next group.
class ItemChestItemDataSO : public data::BaseItemDataSO {
public:
    std::vector<std::vector<ItemId>> spawnItems;

    // Every id of every group once, in the order of first appearance.
    std::vector<ItemId> GetSpwanItemList() const override;

protected:
    // An empty group is logged; the chest skips it.
    void ReadMembers(const data::ContentValue& j) override;
};

// The chest's own asset; a catalogue entry not read as the kind's asset is kept in `own` as one with the
// shared members only (no timer, no contents), logged.
template <typename Asset>
const Asset* KeepChestAsset(const data::BaseItemDataSO& asset, std::unique_ptr<Asset>& own) {
    own.reset();
    if (const auto* kept = dynamic_cast<const Asset*>(&asset)) return kept;
    spdlog::error("chest {}_{}: its catalogue entry is not a chest's; it has no contents", asset.itemId.categoryId,
                  asset.itemId.tier);
    own = std::make_unique<Asset>();
    static_cast<data::BaseItemDataSO&>(*own) = asset;
    return own.get();
}

}  // namespace dunmere::board::items
