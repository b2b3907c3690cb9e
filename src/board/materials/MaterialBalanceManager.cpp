/*
 * Picks a chest's contents in stages: holdings are counted, the town's needs are set against them,
 * stack targets and then random materials fill the places still open, and each place in the
 * resulting order is paired with the tier list of the same position. priorityLevel bounds the
 * stages, so it has to be settled before a chest is opened. The inventory is not cached here: each
 * change reads the saved record, alters that copy and writes it back, and a change that is not
 * written back is lost.
 */
#include "board/materials/MaterialBalanceManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BaseItemPlayerData.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardServices.hpp"
#include "board/materials/MaterialServices.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "data/ContentFile.hpp"
#include "data/ContentReader.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Extension.hpp"

namespace dunmere::board::materials {

TownMaterialNeeds TownNeedsFromAreas() {
    return {services::RunningTaskRequiredMaterials, services::NextTasksRequiredMaterials};
}

// Text that does not parse returns before a field is touched, so the earlier configuration stays
// in force and loaded keeps its value.
bool MaterialBalanceManager::LoadConfig(const std::string& text) {
    const auto file =
        data::ContentReader::Parse(text, MATERIALS_FILE, "material chests give random materials");
    if (!file.Ok()) return false;
    const data::ContentValue j = file.Root();
    j.ReadMember("materialChestId", materialChestId);
    j.ReadMember("priorityLevel", priorityLevel);
    // With 0 places neither stack targets nor random materials would be added and no tier list
    // would be read, so a chest would fall through to its single tier-1 item.
    if (priorityLevel < 1) {
        j["priorityLevel"].Error("a chest serves at least one material; 1 is used");
        priorityLevel = 1;
    }
    j.ReadMember("materials", materials);
    // Cleared first because the loop below appends: a second load replaces the stack targets
    // instead of doubling them.
    materialTargetsData.clear();
    for (const data::ContentValue& entry : j["materialTargetDatas"].Elements()) {
        MaterialTargetData target;
        entry.ReadMember("stackId", target.stackId);
        for (const data::ContentValue& need : entry["targetMaterials"].Elements()) {
            RequiredMaterialData r;
            need.ReadMember("materialId", r.materialId);
            need.ReadMember("qty", r.qty);
            target.targetMaterials.push_back(r);
        }
        materialTargetsData.push_back(std::move(target));
    }
    loaded = true;
    return true;
}

void MaterialBalanceManager::OnManagerAwake() {
    if (!loaded)
        if (auto text = data::ReadContentFile(MATERIALS_FILE, "material balance")) LoadConfig(*text);
    // Only the first callback is tested, and both are replaced together. A caller that supplies
    // its own needs must set runningTaskRequiredMaterials, even if it returns an empty list, or
    // its nextTasksRequiredMaterials is overwritten too.
    if (!townNeeds.runningTaskRequiredMaterials) townNeeds = TownNeedsFromAreas();
    // The inventory is written back in its own form, so an older or damaged record is settled at once.
    SaveData(Inventory());
}

// Returns a separate object built from the saved JSON; altering it changes nothing until it is
// passed to SaveData.
MaterialsPlayerData MaterialBalanceManager::Inventory() {
    return MaterialsPlayerData::FromJson(*frame::DataManager::PlayerData().materialsPlayerData);
}

void MaterialBalanceManager::SaveData(const MaterialsPlayerData& inventory) {
    frame::DataManager::PlayerData().materialsPlayerData.Set(inventory.ToJson());
    board::services::SavePlayerData();
}

void MaterialBalanceManager::AddMaterial(const economy::MaterialRewardData& reward) {
    MaterialsPlayerData inventory = Inventory();
    inventory.AddMaterial(reward);
    SaveData(inventory);
}

void MaterialBalanceManager::UseMaterial(const economy::MaterialRewardData& reward) {
    MaterialsPlayerData inventory = Inventory();
    inventory.OnMaterialUsed(reward);
    SaveData(inventory);
}

// Every configured entry with this stack id is applied, so a stack may be split over several
// entries. An id that matches none still saves the inventory, unchanged.
void MaterialBalanceManager::RefreshRemainUseOnStackUnlock(int32_t stackId) {
    MaterialsPlayerData inventory = Inventory();
    for (const MaterialTargetData& target : materialTargetsData) {
        if (target.stackId != stackId) continue;
        for (const RequiredMaterialData& need : target.targetMaterials)
            inventory.UpdateRemainStackTarget(need.materialId, need.qty);
    }
    SaveData(inventory);
}

void MaterialBalanceManager::OnMaterialCreated(const economy::MaterialRewardData& reward) {
    MaterialsPlayerData inventory = Inventory();
    const std::optional<int32_t> remaining = inventory.remainStackTarget.Find(reward.materialId);
    // A material without a target gets no entry, so making items never starts a target of its own.
    if (!remaining) return;
    // With 3 still wanted and 5 made, the target becomes 0 rather than -2. The entry stays in the
    // record at 0, and FilterRequiredMaterials passes over it.
    inventory.remainStackTarget.Set(reward.materialId, std::max(*remaining - reward.quantity, 0));
    frame::DataManager::PlayerData().materialsPlayerData.Set(inventory.ToJson());
}

MaterialAmounts MaterialBalanceManager::FillMaterialsValue() const {
    MaterialAmounts holdings;
    // Amounts for one id add up over the three sources: with 4 in the inventory, 2 items on the
    // board and 1 in storage, the holding is 7. An id first met on the board or in storage starts
    // from 0, so the result can hold ids that materials does not list.
    const auto add = [&](int32_t id, int32_t amount) {
        holdings.Set(id, holdings.Find(id).value_or(0) + amount);
    };
    for (int32_t id : materials) add(id, frame::DataManager::GetMaterialValue(id));
    // A board or stored item counts 1, whatever its tier: the chest only leans, it does not count exactly.
    if (auto* registry = BoardItemHandler::Instance())
        for (const BaseItem* item : registry->GetSpecificItems(ItemType::MaterialItem))
            add(item->itemId().categoryId, 1);
    for (const std::string& text : board::services::Gameplay().storagePlayerData.storageItemsData) {
        const auto stored = BaseItemPlayerData::ReadBase(text);
        // Storage keeps items as text, and one whose base record cannot be read counts for
        // nothing.
        if (stored && stored->itemtype == ItemType::MaterialItem) add(stored->itemId.categoryId, 1);
    }
    return holdings;
}

// The order of the result is the priority: running needs come before next ones, and the steps that
// follow keep that order. The holdings passed in are lowered on the way, so they should be a fresh
// count that is not reused afterwards.
std::vector<RequiredMaterialData> MaterialBalanceManager::LoadRequiredMaterials(
    MaterialAmounts& holdings) const {
    std::vector<RequiredMaterialData> needs;
    if (townNeeds.runningTaskRequiredMaterials) needs = townNeeds.runningTaskRequiredMaterials();
    std::vector<RequiredMaterialData> next;
    if (townNeeds.nextTasksRequiredMaterials && townNeeds.nextTasksRequiredMaterials(next))
        needs.insert(needs.end(), next.begin(), next.end());
    // A need of a material the board has no chain of could only fill the chest with items never made.
    std::erase_if(needs, [](const RequiredMaterialData& need) {
        // Tier 1 stands for the whole chain: a material counts as known when its first tier is in
        // the catalogue.
        if (services::IsKnownItem({need.materialId, 1})) return false;
        spdlog::warn(
            "material chest: the town needs material {}, which has no chain on the board; it is passed over",
            need.materialId);
        return true;
    });
    FilterRequiredMaterials(needs, holdings);
    return needs;
}

void MaterialBalanceManager::FilterRequiredMaterials(std::vector<RequiredMaterialData>& needs,
                                                     MaterialAmounts& holdings) const {
    std::vector<RequiredMaterialData> open;
    for (const RequiredMaterialData& need : needs) {
        const std::optional<int32_t> held = holdings.Find(need.materialId);
        // An open need carries on with its shortfall only: 7 wanted and 5 held leaves 2.
        const int32_t remainder = need.qty - held.value_or(0);
        if (remainder > 0) {
            open.push_back({need.materialId, remainder});
            continue;
        }
        // What covered this need is not there for a later need of the same material.
        if (held) holdings.Set(need.materialId, *held - need.qty);
    }
    needs = std::move(open);
    // Stack targets are looked at only when the town leaves places free. Needs beyond
    // priorityLevel are kept in the list, but no tier list reaches them.
    if (int(needs.size()) >= priorityLevel) return;

    std::vector<RequiredMaterialData> targets;
    const MaterialsPlayerData inventory = Inventory();
    for (const auto& [id, amount] : inventory.remainStackTarget.Entries()) {
        // A material the town already asks for must not take a second place through its stack
        // target.
        const bool listed =
            std::any_of(needs.begin(), needs.end(), [&](const auto& n) { return n.materialId == id; });
        if (amount > 0 && !listed) targets.push_back({id, amount});
    }
    // The largest remaining target comes first, and equal ones keep the order of the record: 4, 9,
    // 4 becomes 9, then the first 4, then the second.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return a.qty > b.qty; });
    for (const RequiredMaterialData& target : targets) {
        if (int(needs.size()) >= priorityLevel) break;
        needs.push_back(target);
    }
}

// Materials already in the order keep their places; random ones are only added behind them. Each
// is drawn at most once, as candidates leaves out what the order holds and any repeated id.
std::vector<int32_t> MaterialBalanceManager::EnsurePriorityLevelMaterials(std::vector<int32_t> order) const {
    std::vector<int32_t> candidates;
    for (int32_t id : materials)
        if (std::find(order.begin(), order.end(), id) == order.end() &&
            std::find(candidates.begin(), candidates.end(), id) == candidates.end())
            candidates.push_back(id);
    // Running out of candidates also ends the loop, so the order may stay shorter than
    // priorityLevel, or empty when no material is configured.
    while (int(order.size()) < priorityLevel && !candidates.empty()) {
        const auto pick = candidates.begin() + spawners::RandomIndex(int(candidates.size()));
        // The id is copied before the erase, which invalidates the iterator.
        order.push_back(*pick);
        candidates.erase(pick);
        frame::Extension::Shuffle(candidates);
    }
    return order;
}

// With the order 7, 3 and the tier lists {1, 2} and {1}, the chest gives 7_1, 7_2 and 3_1.
std::vector<ItemId> MaterialBalanceManager::GetMaterialChestSpawnItems(
    const std::vector<std::vector<int32_t>>& priorityWiseTiers) {
    MaterialAmounts holdings = FillMaterialsValue();
    std::vector<int32_t> order;
    for (const RequiredMaterialData& need : LoadRequiredMaterials(holdings)) order.push_back(need.materialId);
    order = EnsurePriorityLevelMaterials(std::move(order));
    if (order.empty()) {
        // Nothing is known to be needed and no material is configured: a first tier of any material chain.
        const std::optional<int32_t> known = services::AnyKnownMaterial();
        if (!known) {
            spdlog::error("material chest: no material chain is known; the chest gives nothing");
            return {};
        }
        return {{*known, 1}};
    }

    std::vector<ItemId> items;
    const int levels = std::min<int>(priorityLevel, int(priorityWiseTiers.size()));
    if (levels < priorityLevel)
        spdlog::warn(
            "material chest: {} tier lists for {} priorities; the priorities beyond them give nothing",
            priorityWiseTiers.size(), priorityLevel);
    for (int k = 0; k < levels; ++k) {
        // When there are fewer materials than places, the last one fills the rest: the order 7
        // with two tier lists gives material 7 for both. The order is not empty here, so size() -
        // 1 cannot wrap around.
        const int32_t material = order[std::min<size_t>(size_t(k), order.size() - 1)];
        for (int32_t tier : priorityWiseTiers[size_t(k)]) items.push_back({material, tier});
    }
    if (items.empty()) {
        spdlog::warn("material chest: its tier lists give no item; one tier-1 item of material {} is given",
                     order.front());
        items.push_back({order.front(), 1});
    }
    return items;
}

std::vector<ItemId> MaterialBalanceManager::GetMaterialChestChoices(
    const std::vector<std::vector<int32_t>>& priorityWiseTiers) const {
    std::vector<int32_t> tiers;
    // priorityLevel is a public field that can be set without LoadConfig; a negative value cast
    // straight to size_t would become a huge count. Lists beyond the priorities are left out, as
    // the chest never gives from them.
    const size_t levels = std::min(size_t(std::max(priorityLevel, 0)), priorityWiseTiers.size());
    for (size_t k = 0; k < levels; ++k)
        for (int32_t tier : priorityWiseTiers[k])
            if (std::find(tiers.begin(), tiers.end(), tier) == tiers.end()) tiers.push_back(tier);
    // The lists {2, 1} and {1, 3} end up as 1, 2, 3, each tier once.
    std::sort(tiers.begin(), tiers.end());
    // The same fallbacks as the chest itself: a first tier of any known material chain.
    if (tiers.empty()) tiers.push_back(1);
    std::vector<int32_t> kinds = materials;
    if (kinds.empty())
        if (const std::optional<int32_t> known = services::AnyKnownMaterial()) kinds.push_back(*known);
    std::vector<ItemId> items;
    for (int32_t material : kinds)
        for (int32_t tier : tiers) items.push_back({material, tier});
    return items;
}

}  // namespace dunmere::board::materials
