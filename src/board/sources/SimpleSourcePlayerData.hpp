// SimpleSourcePlayerData is the saved record of a tapped source: its charges and stack, its free taps, the
// times of its refill and cooldown, and what is left of its current bag. Dates are written as ISO 8601
// text and stay at the zero date until first set. ChargedSourcePlayerData holds the members every source
// with charge stacks saves (the automatic source's record is it with its own kind).
#pragma once

#include <vector>

#include "board/BaseItemPlayerData.hpp"
#include "data/BaseItemDataSO.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board::sources {

struct ChargedSourcePlayerData : BaseItemPlayerData {
    using DateTime = platform::DateTime;

    // The source holds charges; false exactly while a cooldown runs.
    bool canSpawn = true;
    // Current stack, 1..N.
    int32_t stackIndex = 1;
    // Charges left in the current stack.
    int32_t itemSpawnRemain = 0;
    // Set the first time the stack index stopped at the last stack; cleared by the return to stack 1.
    bool isLastStackFirstCooldown = false;
    DateTime lastRefillItemTime;
    DateTime cooldownStartTime;
    DateTime cooldownEndTime;
    // From when the source may return to stack 1.
    DateTime dataResetEndTime;
    // What is left of the current bag.
    std::vector<ItemSpawnData> itemSpawnDatas;

    // The bag becomes one entry per configured entry, in order, its value as the count.
    void ResetItemSpawnDatas(const std::vector<data::SpawnItemData>& spawnItemDatas);
    // One charge was spent on the id: the first entry of that id loses one.
    void OnItemSpawn(ItemId itemId);

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
    // The first entry of the id loses one; no entry changes when none matches.
    void LowerCount(ItemId itemId);
};

struct SimpleSourcePlayerData : ChargedSourcePlayerData {
    // Free extra taps left.
    int32_t tapPlusCount = 0;

    SimpleSourcePlayerData() { itemtype = ItemType::SimpleSource; }

    // One item was given: a free tap or a charge is used, and the first entry of that id loses one.
    void OnItemSpawn(ItemId itemId, bool isTapPlusActive);
    bool IsTapPlusAvailable() const { return tapPlusCount > 0; }

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override;
    void ReadMembers(const nlohmann::ordered_json& j) override;
};

}  // namespace dunmere::board::sources
