// A small board with real tapped sources: the board fixture, the one-second tick anchored to the fake
// clock, the source kind's template and a test source chain ("Crate", category 53) whose bag gives the
// fixture's Tools items.
#pragma once

#include <string>

#include "platform/Json.hpp"

#include "../BoardWorld.hpp"
#include "board/sources/SimpleSourceItem.hpp"
#include "support/FakeClock.hpp"

namespace dunmere::board::sources::testing {

// Crate 1: stacks of 3, 2 and 2 charges (cooldowns 60, 120, 600 s; 1.0, 0.5, 2.0 gems a minute), a
// refill every 120 s, a return to stack 1 allowed 30 minutes after the last stack is first reached, and
// a bag of two Bolts and one Wrench. Crate 2 (the last tier) has one stack of 5. The Odd Crate (category
// 54) has one stack of 1 and a bag of an item the catalogue does not know.
inline const char* SOURCE_CATALOGUE = R"({"categories": [
  {"categoryId": 53, "categoryName": "Crate", "items": [
    {"Itemtype": 12, "itemName": "Crate", "isAdAvailable": true, "refillInterval": 120, "sourceResetTime": 30,
     "sourceStackData": {"1": {"spawnCount": 3, "cooldownTime": 60, "rechargeCost": 1.0},
                         "2": {"spawnCount": 2, "cooldownTime": 120, "rechargeCost": 0.5},
                         "3": {"spawnCount": 2, "cooldownTime": 600, "rechargeCost": 2.0}},
     "spawnItemDatas": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 2}, {"itemId": {"categoryId": 16, "tier": 2}, "value": 1}]},
    {"Itemtype": 12, "itemName": "Big Crate", "isMaxItem": true, "refillInterval": 120, "sourceResetTime": 30,
     "sourceStackData": {"1": {"spawnCount": 5, "cooldownTime": 60, "rechargeCost": 1.0}},
     "spawnItemDatas": [{"itemId": {"categoryId": 16, "tier": 1}, "value": 3}]}]},
  {"categoryId": 54, "categoryName": "Odd Crate", "items": [
    {"Itemtype": 12, "itemName": "Odd Crate", "refillInterval": 120,
     "sourceStackData": {"1": {"spawnCount": 1, "cooldownTime": 60, "rechargeCost": 1.0}},
     "spawnItemDatas": [{"itemId": {"categoryId": 9, "tier": 1}, "value": 2}]}]}
]})";

inline const ItemId CRATE{53, 1};
inline const ItemId BIG_CRATE{53, 2};
inline const ItemId ODD_CRATE{54, 1};
using fakes::BOLT;
using fakes::HAMMER;
using fakes::WRENCH;

// Whether the item's timer clock shows: a tapped or automatic source, or a timed chest.
template <typename Item> bool ClockShown(Item& item) { return item._sourceTimerClock.Get()->IsTimerActive(); }

class SourceWorld : public fakes::BoardWorld {
public:
    explicit SourceWorld(Options options = {});

    support::FakeClock& clock();
    platform::DateTime Now() const;
    // Time passes in whole seconds, each followed by a second of frames (the tick runs once).
    void Pass(int seconds);
    // A source made by the factory and placed in the cell (saved).
    SimpleSourceItem& PlaceSource(ItemId id, int row, int column);
    SimpleSourceItem* SourceAt(int row, int column);
    // Items of the given id on the board.
    int Count(ItemId id);
    int Energy() const;
    void SetEnergy(int value);
    // The saved record of a fresh tapped or automatic source of the id, with members changed.
    std::string SourceRecord(ItemId id, const nlohmann::ordered_json& members) const;
    size_t TickSubscribers() const;
};

}  // namespace dunmere::board::sources::testing
