/*
 * Reads a tapped source's charge stacks and item bag from content and answers lookups on them.
 * ReadMembers sets up what the lookups rely on: stack keys that run from 1 without a gap, and a
 * refill interval of at least 1. Stack clamps an index into that run, and GetRechargeCost takes
 * its price through Stack, so neither fails on an index out of range.
 */
#include "data/SimpleSourceDataSO.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

namespace dunmere::data {


namespace {
// Lives as long as the program, so Stack can return a reference even when a source has no stacks.
const SourceStackData NO_STACK{};
}

std::vector<ItemId> SimpleSourceDataSO::GetSpwanItemList() const {
    std::vector<ItemId> ids;
    ids.reserve(spawnItemDatas.size());
    for (const auto& entry : spawnItemDatas) ids.push_back(entry.itemId);
    return ids;
}

const SourceStackData& SimpleSourceDataSO::Stack(int stackIndex) const {
    // This test has to come before the clamp, whose bounds would otherwise be 1 and 0, which
    // std::clamp does not allow. With 3 stacks, index 0 reads stack 1 and index 7 reads stack 3;
    // at() finds both because the keys have no gaps.
    if (sourceStackData.empty()) return NO_STACK;
    return sourceStackData.at(std::clamp(stackIndex, 1, StackCount()));
}

int SimpleSourceDataSO::GetRechargeCost(int stackIndex, int64_t seconds) const {
    // Zero and negative times cost 1 as well. Above that, 90 seconds at 2 gems a minute cost 1.5 *
    // 2 = 3, and 61 seconds at 1 gem a minute round up to 2.
    if (seconds < 61) return 1;
    // Single precision on purpose: the price table was tuned against it.
    const float gems = std::ceil(static_cast<float>(seconds) / 60.f * Stack(stackIndex).rechargeCost);
    return static_cast<int>(gems);
}

void SimpleSourceDataSO::ReadMembers(const ContentValue& j) {
    j.ReadMember("isAdAvailable", isAdAvailable);
    j.ReadMember("refillInterval", refillInterval);
    j.ReadMember("sourceResetTime", sourceResetTime);
    ReadSpawnItems(j["spawnItemDatas"], spawnItemDatas);
    if (refillInterval < 1) {
        j["refillInterval"].Error("source " + std::to_string(itemId.categoryId) + "_" + std::to_string(itemId.tier) +
                                  ": " + std::to_string(refillInterval) + " is not above 0; 1 second is used");
        refillInterval = 1;
    }
    // Emptied first so that a repeated read keeps no stack of the earlier one.
    sourceStackData.clear();
    std::map<int32_t, SourceStackData> read;
    for (const auto& [key, value] : j["sourceStackData"].Members()) {
        int32_t index = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        // from_chars stops at the first character that is not part of the number, so the end is
        // compared too: "2" is accepted, "2x" is not.
        if (ec != std::errc() || end != key.data() + key.size() || !value.IsObject()) {
            value.Error("is not a numbered stack; left out");
            continue;
        }
        SourceStackData stack;
        value.ReadMember("spawnCount", stack.spawnCount);
        value.ReadMember("cooldownTime", stack.cooldownTime);
        value.ReadMember("rechargeCost", stack.rechargeCost);
        read[index] = stack;
    }
    // Stacks are looked up by index 1..N, so only the run without gaps from 1 is kept.
    for (int32_t index = 1; read.count(index); ++index) sourceStackData[index] = read[index];
    // The sizes differ as soon as a key lies outside the run: keys 1, 2 and 4 keep two of three,
    // and a key 0 is dropped the same way.
    if (sourceStackData.size() != read.size())
        spdlog::error("{}: source {}_{}: its stacks are not numbered 1 to N; only stacks 1 to {} are kept", j.File(),
                      itemId.categoryId, itemId.tier, sourceStackData.size());
    if (sourceStackData.empty()) spdlog::error("{}: source {}_{} has no stacks", j.File(), itemId.categoryId, itemId.tier);
}

}  // namespace dunmere::data
