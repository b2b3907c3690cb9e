// MaterialBalanceManager owns the material inventory and decides what a material chest gives, leaning
// toward the materials the town asks for next: the needs of its running and next upgrade steps, then
// what the unlocked material order stacks still want, then any material at random.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/materials/MaterialsPlayerData.hpp"
#include "board/materials/RequiredMaterialData.hpp"
#include "frame/Manager.hpp"

namespace dunmere::economy {
class MaterialRewardData;
}

namespace dunmere::board::materials {

// What a material order stack wants in total.
struct MaterialTargetData {
    int32_t stackId = 0;
    std::vector<RequiredMaterialData> targetMaterials;
};

// Where the town's material needs come from; the town answers them, tests put their own in.
struct TownMaterialNeeds {
    std::function<std::vector<RequiredMaterialData>()> runningTaskRequiredMaterials;
    // Fills the list with the need of the first step beyond the running ones; false when there is none.
    std::function<bool(std::vector<RequiredMaterialData>&)> nextTasksRequiredMaterials;
};

class MaterialBalanceManager : public frame::SerializedManager<MaterialBalanceManager> {
public:
    inline static constexpr int DefaultPriorityLevel = 2;
    inline static const std::string MATERIALS_FILE = "board/materials.json";

    // --- Scene data (read from MATERIALS_FILE at creation unless `loaded` is set) -------------------
    int materialChestId = 0;
    int priorityLevel = DefaultPriorityLevel;
    std::vector<MaterialTargetData> materialTargetsData;
    // Every material id, in a fixed order.
    std::vector<int32_t> materials;
    bool loaded = false;
    TownMaterialNeeds townNeeds;

    // Reads {"materialChestId", "priorityLevel", "materials", "materialTargetDatas"}; false when the
    // text does not parse.
    bool LoadConfig(const std::string& text);

    // --- Inventory --------------------------------------------------------------------------------
    // The saved inventory as it stands (a fresh one when the save has none).
    static MaterialsPlayerData Inventory();
    void AddMaterial(const economy::MaterialRewardData& reward);
    // Never below 0.
    void UseMaterial(const economy::MaterialRewardData& reward);
    // The unlocked stack's targets, less what is held, become the remaining targets; then saves.
    void RefreshRemainUseOnStackUnlock(int32_t stackId);
    // A new material item lowers its material's remaining stack target (not below 0); the next save
    // carries it.
    void OnMaterialCreated(const economy::MaterialRewardData& reward);
    bool IsMaterialChest(int rewardId) const { return rewardId == materialChestId; }

    // --- Material chest ---------------------------------------------------------------------------
    // The items of one chest, in giving order, for the chest's tier lists by priority. Never empty
    // while the catalogue knows a material chain.
    std::vector<ItemId> GetMaterialChestSpawnItems(
        const std::vector<std::vector<int32_t>>& priorityWiseTiers);

    // Every item a chest with these tier lists may give, whatever the town needs when it is opened: each
    // material in turn with the chest's tiers, lowest first (what the chain popup lists).
    std::vector<ItemId> GetMaterialChestChoices(const std::vector<std::vector<int32_t>>& priorityWiseTiers) const;

    // The steps of the decision, open for tests: holdings, needs, then the ordered material ids.
    MaterialAmounts FillMaterialsValue() const;
    std::vector<RequiredMaterialData> LoadRequiredMaterials(MaterialAmounts& holdings) const;
    // Covered needs are dropped and take their amount off the holding; then stack targets fill up.
    void FilterRequiredMaterials(std::vector<RequiredMaterialData>& needs, MaterialAmounts& holdings) const;
    std::vector<int32_t> EnsurePriorityLevelMaterials(std::vector<int32_t> order) const;

    static void SaveData(const MaterialsPlayerData& inventory);

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }
};

// The town's answers (no needs while the town has no running task).
TownMaterialNeeds TownNeedsFromAreas();

}  // namespace dunmere::board::materials
