/*
 * Prices, checks and pays for the steps of a building level, and reads those steps from content.
 * Each kind of cost answers for itself where its picture comes from, what the player holds and how
 * it is taken; a step walks its list of costs, and the list of steps adds an index check in front
 * of each question. Read builds everything once, and the costs are const afterwards, so the later
 * calls change only the player's data. The check and the payment are separate calls: ApplyCost
 * tests nothing itself.
 */
#include "town/UpgradeSteps.hpp"

#include <spdlog/spdlog.h>

#include "data/RewardJson.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/DataManager.hpp"
#include "town/TownServices.hpp"

namespace dunmere::town {

namespace {
constexpr int COIN_CURRENCY = 4;
}

// The coin cost uses the same currency id for its picture, its reward record, the subtraction and
// the analytics event, so these have to change together.
std::string MetaUpgradeCoinCost::Sprite() const { return services::CurrencySprite(COIN_CURRENCY); }

economy::RewardPtr MetaUpgradeCoinCost::GetCostData() const {
    return std::make_shared<economy::CurrencyRewardData>(COIN_CURRENCY, value);
}

void MetaUpgradeCoinCost::ApplyCost() const {
    // Without a data manager nothing is taken and no sink event is sent, so analytics does not
    // count coins that were never subtracted.
    auto* data = frame::DataManager::Instance();
    if (!data) return;
    data->Subtract(COIN_CURRENCY, value);
    services::ResourceSink(COIN_CURRENCY, value);
}

bool MetaUpgradeCoinCost::IsEnoughUpgradeCost() const { return GetPlayerValue() >= value; }

int MetaUpgradeCoinCost::GetPlayerValue() const {
    const auto* coins = frame::DataManager::Coin();
    // A missing coin record counts as holding 0 coins: a cost of 0 still passes, a cost of 1 falls
    // short.
    return coins ? coins->Value() : 0;
}

std::string MetaUpgradeMaterialCost::Sprite() const { return services::MaterialSprite(materialId); }

economy::RewardPtr MetaUpgradeMaterialCost::GetCostData() const {
    return std::make_shared<economy::MaterialRewardData>(materialId, value);
}

void MetaUpgradeMaterialCost::ApplyCost() const { services::UseMaterial(materialId, value); }

bool MetaUpgradeMaterialCost::IsEnoughUpgradeCost() const {
    // The entry test comes first because an amount of 0 alone can't tell a material that was used
    // up from one never held. With a cost of 0, a material spent down to 0 passes and an unknown
    // one does not.
    return services::HasMaterialEntry(materialId) && GetPlayerValue() >= value;
}

int MetaUpgradeMaterialCost::GetPlayerValue() const { return frame::DataManager::GetMaterialValue(materialId); }

std::string RequiredHeroCost::Sprite() const { return services::BuildingHeroSprite(heroId); }

// The cost's value plays no part here; only the hero's id decides.
bool RequiredHeroCost::IsEnoughUpgradeCost() const { return services::IsHeroUnlocked(heroId); }

bool UpgradeStepData::IsEnoughCurrency() const { return FirstShortCost() == nullptr; }

// The pointer belongs to the step's own list, so it must not be kept longer than the step holds
// that cost. IsEnoughCurrency is built on this search, so the two can't disagree.
const BaseMetaUpgradeCost* UpgradeStepData::FirstShortCost() const {
    for (const CostPtr& cost : upgradeCosts)
        if (!cost->IsEnoughUpgradeCost()) return cost.get();
    return nullptr;
}

void UpgradeStepData::ApplyCost() const {
    // Hero costs pass through this loop without effect, since their ApplyCost is empty. The save
    // follows the loop so that it covers every cost of the step.
    for (const CostPtr& cost : upgradeCosts) cost->ApplyCost();
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

void UpgradeStepData::GiveRewards() const {
    // Rewards are handed out one by one, then reported to analytics as a single list.
    for (const economy::RewardPtr& reward : stepRewards) reward->GiveReward();
    services::ResourceSource(stepRewards);
}

std::vector<RequiredMaterialData> UpgradeStepData::GetRequiredMaterialsData() const {
    std::vector<RequiredMaterialData> out;
    // The cast is used instead of Kind() because materialId exists only in the material class.
    // Entries keep the order of the costs and are not merged: the same material listed twice gives
    // two entries.
    for (const CostPtr& cost : upgradeCosts)
        if (const auto* m = dynamic_cast<const MetaUpgradeMaterialCost*>(cost.get()))
            out.push_back({m->materialId, m->value});
    return out;
}

// Adds up all coin costs, where FirstCoinCost stops at the first: costs of 20 and 30 give 50 here
// and 20 there.
int UpgradeStepData::GetRequiredCoinCost() const {
    int sum = 0;
    for (const CostPtr& cost : upgradeCosts)
        if (cost->Kind() == CostKind::Coin) sum += cost->value;
    return sum;
}

int UpgradeStepData::FirstCoinCost() const {
    for (const CostPtr& cost : upgradeCosts)
        if (cost->Kind() == CostKind::Coin) return cost->value;
    return 0;
}

bool UpgradeStepData::IsAnyMaterialRequired() const {
    for (const CostPtr& cost : upgradeCosts)
        if (cost->Kind() == CostKind::Material) return true;
    return false;
}

// The lower bound is tested before the cast to size_t, so -1 gives null and not a huge index. With
// 3 steps, 0 to 2 are valid and 3 gives null. The pointer aims into the vector and is void once
// the vector grows or is replaced.
const UpgradeStepData* UpgradeStepsData::Step(int i) const {
    return i >= 0 && i < Count() ? &upgradeStepCosts[size_t(i)] : nullptr;
}

bool UpgradeStepsData::IsEnoughStepCurrency(int i) const {
    const UpgradeStepData* step = Step(i);
    // A step that does not exist is not affordable, while an existing step without costs is.
    return step && step->IsEnoughCurrency();
}

std::vector<RequiredMaterialData> UpgradeStepsData::GetRequiredMaterialsData(int i) const {
    const UpgradeStepData* step = Step(i);
    return step ? step->GetRequiredMaterialsData() : std::vector<RequiredMaterialData>{};
}

int UpgradeStepsData::GetConversationId(int i) const {
    const UpgradeStepData* step = Step(i);
    return step ? step->conversationId : 0;
}

void UpgradeStepsData::LogTaskStartEvent(int i) const {
    if (const UpgradeStepData* step = Step(i)) services::TaskStart(step->taskId);
}

void UpgradeStepsData::LogTaskCompleteEvent(int i) const {
    if (const UpgradeStepData* step = Step(i)) services::TaskComplete(step->taskId);
}

namespace {
// Tests the keys in the order coin, material, hero, and the first one present decides: an entry
// with both "coin" and "material" is a coin cost. Null tells Read to report the entry and skip it;
// a negative coin or material value ends that way too.
CostPtr ReadCost(const data::ContentValue& c) {
    int value = 0;
    if (c["coin"].Exists()) {
        if (!c.ReadMember("coin", value) || value < 0) return nullptr;
        return std::make_shared<MetaUpgradeCoinCost>(value);
    }
    if (c["material"].Exists()) {
        int material = 0;
        if (!c.ReadMember("material", material) || !c.ReadMember("value", value) || value < 0) return nullptr;
        return std::make_shared<MetaUpgradeMaterialCost>(value, material);
    }
    if (c["hero"].Exists()) {
        int hero = 0;
        if (!c.ReadMember("hero", hero)) return nullptr;
        // A hero entry may leave out its value, which then stays 1.
        value = 1;
        c.ReadMember("value", value);
        return std::make_shared<RequiredHeroCost>(value, hero);
    }
    return nullptr;
}
}  // namespace

UpgradeStepsData UpgradeStepsData::Read(const data::ContentValue& steps) {
    UpgradeStepsData out;
    // Each element yields one step, even if some of its costs or rewards were left out, so step
    // indices match positions in the content array.
    for (const data::ContentValue& s : steps.Elements()) {
        UpgradeStepData step;
        s.ReadMember("taskId", step.taskId);
        s.ReadMember("iconId", step.iconId);
        s.ReadMember("conversationId", step.conversationId);
        for (const data::ContentValue& c : s["costs"].Elements()) {
            if (CostPtr cost = ReadCost(c))
                step.upgradeCosts.push_back(std::move(cost));
            else
                c.Error("not a coin, material or hero cost; left out");
        }
        for (const data::ContentValue& r : s["rewards"].Elements()) {
            // Declared inside the loop so that each reward starts with an empty message and does
            // not repeat an earlier one's.
            std::string error;
            if (economy::RewardPtr reward = data::ReadReward(r.Raw(), &error))
                step.stepRewards.push_back(std::move(reward));
            else
                r.Error(error + "; left out");
        }
        out.upgradeStepCosts.push_back(std::move(step));
    }
    return out;
}

}  // namespace dunmere::town
