// The identity types the whole game uses for items and cells: ItemId, CellId, ChestId and ItemType. The
// data assets name them, so they live with the data; the board's names for them (board::ItemId, ...) are
// the ones the game spells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Json.hpp"

namespace dunmere::data {

// The identity of an item everywhere (catalogue, orders, rewards, storage, tasks). Tier is the 1-based
// merge level inside the category's chain; merging two equal items makes {categoryId, tier + 1}.
struct ItemId {
    int32_t categoryId = 0;
    int32_t tier = 0;
    bool operator==(const ItemId&) const = default;
    ItemId Next() const { return {categoryId, tier + 1}; }
};

// A board position; rows and columns count from 0.
struct CellId {
    int32_t row = 0;
    int32_t column = 0;
    CellId() = default;
    CellId(int32_t r, int32_t c) : row(r), column(c) {}
    bool operator==(const CellId&) const = default;
};

// A reward chest kind.
struct ChestId {
    int32_t chestId = 0;
    int32_t tier = 0;
    bool operator==(const ChestId&) const = default;
};

// Item kinds, saved as their numbers; numbers missing here belong to no kind.
enum class ItemType : int32_t {
    None = 0,
    SimpleItem = 1,
    MaterialItem = 2,
    DynamicChestItem = 3,
    Wrapped = 4,
    Collectible = 5,
    Bubble = 6,
    BreakableSource = 7,
    BoxItem = 8,
    BuildingHeroChest = 10,
    MaterialChest = 11,
    SimpleSource = 12,
    AutomaticSource = 13,
    ServableItem = 14,
    StaticChestItem = 15,
    TimerSkipBooster = 18,
    TapPlusBooster = 19,
    HeroChestItem = 22,
    FixBreakableSource = 23,
    Balloon = 24,
    RewardSelection = 25,
    ItemChestItem = 26,
};

// Saved as objects with members named as the fields; a missing member keeps its default.
// The compact text of the two ids in saved records, for records written straight to text.
void DunmereJsonAppend(std::string& out, const ItemId& v);
void DunmereJsonAppend(std::string& out, const CellId& v);
void to_json(nlohmann::json& j, const ItemId& v);
void from_json(const nlohmann::json& j, ItemId& v);
void to_json(nlohmann::json& j, const CellId& v);
void from_json(const nlohmann::json& j, CellId& v);
void to_json(nlohmann::json& j, const ChestId& v);
void from_json(const nlohmann::json& j, ChestId& v);
void to_json(nlohmann::ordered_json& j, const ItemId& v);
void from_json(const nlohmann::ordered_json& j, ItemId& v);
void to_json(nlohmann::ordered_json& j, const CellId& v);
void from_json(const nlohmann::ordered_json& j, CellId& v);
void to_json(nlohmann::ordered_json& j, const ChestId& v);
void from_json(const nlohmann::ordered_json& j, ChestId& v);

}  // namespace dunmere::data

namespace dunmere::board {
using data::CellId;
using data::ChestId;
using data::ItemId;
using data::ItemType;
}  // namespace dunmere::board

template <> struct std::hash<dunmere::data::ItemId> {
    size_t operator()(const dunmere::data::ItemId& v) const noexcept {
        return std::hash<int64_t>{}((int64_t(v.categoryId) << 32) ^ uint32_t(v.tier));
    }
};
template <> struct std::hash<dunmere::data::CellId> {
    size_t operator()(const dunmere::data::CellId& v) const noexcept {
        return std::hash<int64_t>{}((int64_t(v.row) << 32) ^ uint32_t(v.column));
    }
};
