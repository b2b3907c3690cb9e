// A board with the real chest kinds on the fake clock's one-second tick, the advertisement limits, and a
// test chest catalogue whose chests give the fixture's Tools items.
#pragma once

#include <string>

#include "platform/Json.hpp"

#include "../sources/SourceWorld.hpp"
#include "board/items/DynamicChestItem.hpp"
#include "board/items/HeroChestItem.hpp"
#include "board/items/ItemChestItem.hpp"
#include "board/items/StaticChestItem.hpp"

namespace dunmere::board::items::testing {

// Chest 106: tier 1 opens in 300 s for 2.5 gems a minute, an advertisement in the last 60 s, and holds two
// Bolts and one Wrench; tier 2 (the last) gives from the start. Chest 108: tier 1 gives 2 or 3 items
// (weights Bolt 1, Wrench 3) after 120 s; tier 2 has min above max; tier 3 has no weight. Hero chest 211:
// character 241, opens in 60 s, holds one Hammer. Item chest 109: groups [Bolt], [Wrench, Hammer], [],
// [Bolt]. The Odd Chest (212) gives from the start an item the catalogue does not know.
inline const char* CHEST_CATALOGUE = R"({"categories": [
  {"categoryId": 106, "categoryName": "Chest", "items": [
    {"Itemtype": 15, "itemName": "Tool Chest", "description": "Full of tools.", "isTimerEnable": true,
     "openCoolDownTime": 300, "openCurrency": 5, "openCost": 2.5, "isAdAvailable": true, "adShowSeconds": 60,
     "spawnDatas": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 2}, {"itemId": {"categoryId": 16, "tier": 2}, "value": 1}]},
    {"Itemtype": 15, "itemName": "Big Tool Chest", "isMaxItem": true, "isTimerEnable": false,
     "spawnDatas": [{"itemId": {"categoryId": 16, "tier": 3}, "value": 2}]}]},
  {"categoryId": 108, "categoryName": "Lucky Chest", "items": [
    {"Itemtype": 3, "itemName": "Lucky Chest", "openCoolDownTime": 120, "openCurrency": 5, "openCost": 1,
     "min": 2, "max": 4,
     "spawnDatas": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 1}, {"itemId": {"categoryId": 16, "tier": 2}, "value": 3}]},
    {"Itemtype": 3, "itemName": "Upside Chest", "isTimerEnable": false, "min": 4, "max": 2,
     "spawnDatas": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 1}]},
    {"Itemtype": 3, "itemName": "Weightless Chest", "isTimerEnable": false, "min": 2, "max": 3,
     "spawnDatas": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 0}]}]},
  {"categoryId": 211, "categoryName": "Hero Chest", "items": [
    {"Itemtype": 22, "itemName": "Captain's Chest", "description": "The captain's own.", "characterId": 241,
     "isTimerEnable": true, "openCoolDownTime": 60, "openCurrency": 5, "openCost": 1,
     "spawnDatas": [{"itemId": {"categoryId": 16, "tier": 3}, "value": 1}]}]},
  {"categoryId": 212, "categoryName": "Odd Chest", "items": [
    {"Itemtype": 15, "itemName": "Odd Chest", "spawnDatas": [{"itemId": {"categoryId": 9, "tier": 1}, "value": 1}]}]},
  {"categoryId": 109, "categoryName": "Gift Chest", "items": [
    {"Itemtype": 26, "itemName": "Gift Chest",
     "spawnItems": [[{"categoryId": 16, "tier": 1}], [{"categoryId": 16, "tier": 2}, {"categoryId": 16, "tier": 3}],
                    [], [{"categoryId": 16, "tier": 1}]]}]}
]})";

inline const ItemId TOOL_CHEST{106, 1};
inline const ItemId BIG_TOOL_CHEST{106, 2};
inline const ItemId LUCKY_CHEST{108, 1};
inline const ItemId UPSIDE_CHEST{108, 2};
inline const ItemId WEIGHTLESS_CHEST{108, 3};
inline const ItemId HERO_CHEST{211, 1};
inline const ItemId GIFT_CHEST{109, 1};
inline const ItemId ODD_CHEST{212, 1};
using fakes::BOLT;
using fakes::HAMMER;
using fakes::WRENCH;
using sources::testing::ClockShown;

class ChestWorld : public sources::testing::SourceWorld {
public:
    explicit ChestWorld(Options options = {.rows = 3, .columns = 3});

    template <typename Chest> Chest& PlaceChest(ItemId id, int row, int column) {
        return dynamic_cast<Chest&>(Place(id, row, column));
    }
    template <typename Chest> Chest* ChestAt(int row, int column) {
        return dynamic_cast<Chest*>(At(row, column).baseItem());
    }
    // The items on the board that are not chests, by id.
    int Given();
    int Gems() const;
    void SetGems(int gems);
};

}  // namespace dunmere::board::items::testing
