#include "data/SimpleSourceDataSO.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"

namespace dunmere::data {

using Json = nlohmann::ordered_json;
using board::ReadRecordMember;

namespace {
const SourceStackData NO_STACK{};
}

std::vector<ItemId> SimpleSourceDataSO::GetSpwanItemList() const {
    std::vector<ItemId> ids;
    ids.reserve(spawnItemDatas.size());
    for (const auto& entry : spawnItemDatas) ids.push_back(entry.itemId);
    return ids;
}

const SourceStackData& SimpleSourceDataSO::Stack(int stackIndex) const {
    if (sourceStackData.empty()) return NO_STACK;
    return sourceStackData.at(std::clamp(stackIndex, 1, StackCount()));
}

int SimpleSourceDataSO::GetRechargeCost(int stackIndex, int64_t seconds) const {
    if (seconds < 61) return 1;
    // Single precision on purpose: the price table was tuned against it.
    const float gems = std::ceil(static_cast<float>(seconds) / 60.f * Stack(stackIndex).rechargeCost);
    return static_cast<int>(gems);
}

void SimpleSourceDataSO::ReadMembers(const Json& j) {
    ReadRecordMember(j, "isAdAvailable", isAdAvailable);
    ReadRecordMember(j, "refillInterval", refillInterval);
    ReadRecordMember(j, "sourceResetTime", sourceResetTime);
    ReadRecordMember(j, "spawnItemDatas", spawnItemDatas);
    if (refillInterval < 1) {
        spdlog::error("source {}_{}: refillInterval {} is not above 0; 1 second is used", itemId.categoryId,
                      itemId.tier, refillInterval);
        refillInterval = 1;
    }
    sourceStackData.clear();
    std::map<int32_t, SourceStackData> read;
    if (auto it = j.find("sourceStackData"); it != j.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            try {
                read[std::stoi(key)] = value.get<SourceStackData>();
            } catch (const std::exception&) {
                spdlog::error("source {}_{}: stack \"{}\" cannot be read; left out", itemId.categoryId, itemId.tier, key);
            }
        }
    }
    // Stacks are looked up by index 1..N, so only the run without gaps from 1 is kept.
    for (int32_t index = 1; read.count(index); ++index) sourceStackData[index] = read[index];
    if (sourceStackData.size() != read.size())
        spdlog::error("source {}_{}: its stacks are not numbered 1 to N; only stacks 1 to {} are kept",
                      itemId.categoryId, itemId.tier, sourceStackData.size());
    if (sourceStackData.empty()) spdlog::error("source {}_{} has no stacks", itemId.categoryId, itemId.tier);
}

}  // namespace dunmere::data
