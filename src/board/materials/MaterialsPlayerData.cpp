/*
 * Keeps two lists of amounts by material id and converts them to and from JSON. AddMaterial and
 * OnMaterialUsed both go through UpdateMaterialQuantity, the second with the sign turned, and the
 * sum is clamped there. Lookups tell a missing id from a stored 0; TryToGetMaterialValue and
 * IsMaterialEnough keep that difference, while the arithmetic treats both as 0.
 */
#include "board/materials/MaterialsPlayerData.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include <spdlog/spdlog.h>

#include "economy/RewardKinds.hpp"

namespace dunmere::board::materials {

std::optional<int32_t> MaterialAmounts::Find(int32_t materialId) const {
    for (const auto& [id, amount] : entries_)
        if (id == materialId) return amount;
    return std::nullopt;
}

void MaterialAmounts::Set(int32_t materialId, int32_t amount) {
    // Overwriting in place keeps each id unique and in its first position, which Find and the
    // saved order rely on.
    for (auto& entry : entries_)
        if (entry.first == materialId) {
            entry.second = amount;
            return;
        }
    entries_.emplace_back(materialId, amount);
}

void MaterialsPlayerData::AddMaterial(const economy::MaterialRewardData& reward) {
    UpdateMaterialQuantity(reward.materialId, reward.quantity);
}

void MaterialsPlayerData::OnMaterialUsed(const economy::MaterialRewardData& reward) {
    UpdateMaterialQuantity(reward.materialId, -reward.quantity);
}

void MaterialsPlayerData::UpdateMaterialQuantity(int32_t materialId, int32_t quantity) {
    const std::optional<int32_t> held = materialsData.Find(materialId);
    // Summed in 64 bits so that the addition cannot wrap before the clamp: 2147483647 held plus 5
    // stays 2147483647, and 3 held minus 5 becomes 0.
    const int64_t next = int64_t(held.value_or(0)) + quantity;
    materialsData.Set(materialId, int32_t(std::clamp<int64_t>(next, 0, INT32_MAX)));
}

bool MaterialsPlayerData::TryToGetMaterialValue(int32_t materialId, int32_t& value) const {
    const std::optional<int32_t> held = materialsData.Find(materialId);
    if (!held) return false;
    value = *held;
    return true;
}

bool MaterialsPlayerData::IsMaterialEnough(const economy::MaterialRewardData& reward) const {
    const std::optional<int32_t> held = materialsData.Find(reward.materialId);
    return held && *held >= reward.quantity;
}

void MaterialsPlayerData::UpdateRemainStackTarget(int32_t materialId, int32_t targetQty) {
    const int32_t held = materialsData.Find(materialId).value_or(0);
    // A target of 10 with 4 held leaves 6; with 12 held it leaves 0. This is a snapshot: later
    // stock changes do not update it until this method is called again.
    remainStackTarget.Set(materialId, std::max(targetQty - held, 0));
}

namespace {
nlohmann::ordered_json WriteAmounts(const MaterialAmounts& amounts) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // JSON keys must be strings. The ordered type matters because operator== compares entries in
    // order, and a key-sorting object would put "10" before "9" and break the round trip.
    for (const auto& [id, amount] : amounts.Entries()) j[std::to_string(id)] = amount;
    return j;
}

MaterialAmounts ReadAmounts(const nlohmann::ordered_json& j, const char* member) {
    MaterialAmounts amounts;
    const auto it = j.is_object() ? j.find(member) : j.end();
    // A missing or null member is an ordinary empty map and is not logged, unlike a member of the
    // wrong type below.
    if (!j.is_object() || it == j.end() || it->is_null()) return amounts;
    if (!it->is_object()) {
        spdlog::error("materials: \"{}\" is not a map of amounts; it reads as empty", member);
        return amounts;
    }
    for (const auto& [key, value] : it->items()) {
        int32_t id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // from_chars stops at the first character that does not fit, so the end must be checked as
        // well: "12a" yields 12 without an error but is refused here.
        if (error != std::errc() || end != key.data() + key.size() || !value.is_number_integer()) {
            spdlog::error("materials: the entry \"{}\": {} of \"{}\" does not read; it is left out", key,
                          value.dump(), member);
            continue;
        }
        // "7" and "07" both read as id 7; Set lets the later amount replace the earlier one.
        amounts.Set(id, value.get<int32_t>());
    }
    return amounts;
}
}  // namespace

nlohmann::ordered_json MaterialsPlayerData::ToJson() const {
    return {{"materialsData", WriteAmounts(materialsData)},
            {"remainStackTarget", WriteAmounts(remainStackTarget)}};
}

MaterialsPlayerData MaterialsPlayerData::FromJson(const nlohmann::ordered_json& j) {
    MaterialsPlayerData data;
    data.materialsData = ReadAmounts(j, "materialsData");
    data.remainStackTarget = ReadAmounts(j, "remainStackTarget");
    return data;
}

}  // namespace dunmere::board::materials
