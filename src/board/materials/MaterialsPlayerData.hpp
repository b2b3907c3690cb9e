// MaterialsPlayerData is the material inventory in the saved game: the stock of each material and what
// the unlocked material order stacks still want of each. Both are maps from material id to amount that
// keep the order in which ids first appeared; an id without an entry counts as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Json.hpp"

namespace dunmere::economy {
class MaterialRewardData;
}

namespace dunmere::board::materials {

// Material id to amount, in the order the ids were added.
class MaterialAmounts {
public:
    std::optional<int32_t> Find(int32_t materialId) const;
    // Sets the amount, adding the id at the end when it is new.
    void Set(int32_t materialId, int32_t amount);
    const std::vector<std::pair<int32_t, int32_t>>& Entries() const { return entries_; }
    bool operator==(const MaterialAmounts&) const = default;

private:
    std::vector<std::pair<int32_t, int32_t>> entries_;
};

struct MaterialsPlayerData {
    MaterialAmounts materialsData;
    MaterialAmounts remainStackTarget;

    void AddMaterial(const economy::MaterialRewardData& reward);
    void OnMaterialUsed(const economy::MaterialRewardData& reward);
    // Without an entry one is added with max(quantity, 0); with one it becomes max(amount + quantity, 0).
    void UpdateMaterialQuantity(int32_t materialId, int32_t quantity);
    // False when the id has no entry.
    bool TryToGetMaterialValue(int32_t materialId, int32_t& value) const;
    // The id has an entry holding at least the quantity: a material never held is not enough, even for 0.
    bool IsMaterialEnough(const economy::MaterialRewardData& reward) const;
    // The stack's target less what is held, never below 0; replaces an earlier value.
    void UpdateRemainStackTarget(int32_t materialId, int32_t targetQty);

    // The saved form: {"materialsData": {"<id>": amount}, "remainStackTarget": {...}}. Entries that do
    // not read (a key that is not a number, an amount that is not a whole number) are left out with a
    // log line; the rest is kept.
    nlohmann::ordered_json ToJson() const;
    static MaterialsPlayerData FromJson(const nlohmann::ordered_json& j);
    bool operator==(const MaterialsPlayerData&) const = default;
};

}  // namespace dunmere::board::materials
