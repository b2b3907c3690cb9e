// SimpleSourceDataSO is what designers say about one tier of a tapped source: its charge stacks (charges,
// cooldown, gem price per minute of cooldown), the refill interval of a spent charge, when the source may
// go back to its first stack, and one bag of the items it gives.
#pragma once

#include <map>
#include <vector>

#include "data/BaseItemDataSO.hpp"

namespace dunmere::data {

class SimpleSourceDataSO : public BaseItemDataSO {
public:
    // The advertisement recharge may be offered.
    bool isAdAvailable = false;
    // Seconds for one spent charge to come back; at least 1 (a smaller value is logged and read as 1).
    int32_t refillInterval = 1;
    // Minutes after the stack index first stops at the last stack before it may return to stack 1.
    int32_t sourceResetTime = 0;
    // Stacks keyed 1..N; entries after a gap are logged and left out, so every key up to N exists.
    std::map<int32_t, SourceStackData> sourceStackData;
    // One bag: `value` is how many of the id one bag holds.
    std::vector<SpawnItemData> spawnItemDatas;

    // The ids of the bag in list order (the "generates" list of the info panel).
    std::vector<ItemId> GetSpwanItemList() const override;
    // Gems for `seconds` of cooldown left at a stack: up to 60 seconds cost 1, otherwise the minutes left
    // times the stack's price per minute, rounded up. A stack that does not exist costs what the last does.
    int GetRechargeCost(int stackIndex, int64_t seconds) const;

    int StackCount() const { return static_cast<int>(sourceStackData.size()); }
    // The stack at the index, the index clamped to 1..N; a fresh empty stack when there are none.
    const SourceStackData& Stack(int stackIndex) const;

protected:
    void ReadMembers(const ContentValue& j) override;
};

}  // namespace dunmere::data
