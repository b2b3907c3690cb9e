// The source board with the automatic and breakable source kinds: their templates and pools, and test
// chains of each ("Hive" 55, automatic; "Hamper" 56, weighted breakable; "Gift Box" 57, fixed list;
// "Odd Hamper" 58, whose item the catalogue does not know). All give the fixture's Tools items.
#pragma once

#include <string>

#include "SourceWorld.hpp"
#include "board/sources/AutomaticSourceItem.hpp"
#include "board/sources/BreakableFixSourceItem.hpp"
#include "board/sources/BreakableSourceItem.hpp"

namespace dunmere::board::sources::testing {

// Hive 1 places an item every 10 s; its stacks hold 3 and 2 charges (cooldowns 60 and 125 s), a charge
// comes back every 120 s, the return to stack 1 is allowed 30 minutes after the last stack is first
// reached; its bag is two Bolts and a Wrench. The Hamper gives 3 items, Wrench three times as likely as
// Bolt, and leaves a Hammer. The Gift Box gives two Bolts and a Wrench and leaves nothing.
inline const char* SOURCE_KINDS_CATALOGUE = R"({"categories": [
  {"categoryId": 55, "categoryName": "Hive", "items": [
    {"Itemtype": 13, "itemName": "Hive", "defaultCooldownTime": 10, "isAdAvailable": true, "refillInterval": 120,
     "sourceResetTime": 30,
     "sourceStackData": {"1": {"spawnCount": 3, "cooldownTime": 60, "rechargeCost": 1.0},
                         "2": {"spawnCount": 2, "cooldownTime": 125, "rechargeCost": 0.5}},
     "spawnItems": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 2}, {"itemId": {"categoryId": 16, "tier": 2}, "value": 1}]},
    {"Itemtype": 13, "itemName": "Big Hive", "isMaxItem": true, "defaultCooldownTime": 5, "refillInterval": 60,
     "sourceStackData": {"1": {"spawnCount": 4, "cooldownTime": 60, "rechargeCost": 1.0}},
     "spawnItems": [{"itemId": {"categoryId": 16, "tier": 2}, "value": 1}]}]},
  {"categoryId": 56, "categoryName": "Hamper", "items": [
    {"Itemtype": 7, "itemName": "Hamper", "spawnCount": 3, "canDropItem": true, "dropItemId": {"categoryId": 16, "tier": 3},
     "spawnItems": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 1}, {"itemId": {"categoryId": 16, "tier": 2}, "value": 3}]}]},
  {"categoryId": 57, "categoryName": "Gift Box", "items": [
    {"Itemtype": 23, "itemName": "Gift Box", "isFixBreakable": true,
     "spawnItems": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 2}, {"itemId": {"categoryId": 16, "tier": 2}, "value": 1}]}]},
  {"categoryId": 58, "categoryName": "Odd Hamper", "items": [
    {"Itemtype": 7, "itemName": "Odd Hamper", "spawnCount": 2, "spawnItems": [{"itemId": {"categoryId": 9, "tier": 1}, "value": 1}]}]}
]})";

inline const ItemId HIVE{55, 1};
inline const ItemId BIG_HIVE{55, 2};
inline const ItemId HAMPER{56, 1};
inline const ItemId GIFT_BOX{57, 1};
inline const ItemId ODD_HAMPER{58, 1};

class SourceKindsWorld : public SourceWorld {
public:
    explicit SourceKindsWorld(Options options = {});

    AutomaticSourceItem& PlaceHive(int row, int column, ItemId id = HIVE);
    AutomaticSourceItem* HiveAt(int row, int column);
    BreakableSourceBase* BreakableAt(int row, int column);
    // Fills every empty cell with a Hammer except the given one.
    void FillBoardBut(int row, int column);
};

// The bolts and wrenches on the board: what the tool sources have given.
inline int Given(SourceKindsWorld& w) { return w.Count(board::fakes::BOLT) + w.Count(board::fakes::WRENCH); }

}  // namespace dunmere::board::sources::testing
